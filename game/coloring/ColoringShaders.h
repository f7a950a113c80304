// The shader of the sticker's outline layer, "StickerOutline": its texture holds the ink in alpha and
// the part number of each line in red (0: the silhouette, always drawn); it draws the ink in
// "_BaseColor" at the strength that the float "_TexturePower" + part number gives that part.
// Registered with the shader library at start, before the window opens; CPU-side, compiles nothing.
#pragma once

struct ColoringShaders {
  static constexpr const char* kOutline = "StickerOutline";
  static constexpr const char* kOutlinePower = "_TexturePower";
  // Parts 1 to kOutlineParts - 1 have their own strength; lines of higher parts draw at full strength.
  static constexpr int kOutlineParts = 64;

  static void Register();
};
