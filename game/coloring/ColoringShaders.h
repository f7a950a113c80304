// The shader of the sticker's outline layer, "StickerOutline": its texture holds the ink in alpha and
// the part number of each line in red (0: the silhouette, always drawn); it draws the ink in
// "_BaseColor" at the strength that the float "_TexturePower" + part number gives that part.
// "StickerColoring" draws a sticker being coloured in one pass: its base ("_BaseMap", "_BaseColor",
// lit when "_BaseLit" is 1), highlight ("_FillMap", "_FillColor"), colouring ("_ColoringMap",
// "_ColoringColor") and outline ("_OutlineMap", "_OutlineColor" and the part strengths) laid over one
// another as four blended layers would be, so that each pixel is filled once rather than four times.
// Registered with the shader library at start, before the window opens; CPU-side, compiles nothing.
#pragma once

struct ColoringShaders {
  static constexpr const char* kOutline = "StickerOutline";
  static constexpr const char* kOutlinePower = "_TexturePower";
  static constexpr const char* kSticker = "StickerColoring";
  static constexpr const char* kBaseLit = "_BaseLit";
  static constexpr const char* kFillMap = "_FillMap";
  static constexpr const char* kFillColor = "_FillColor";
  static constexpr const char* kColoringMap = "_ColoringMap";
  static constexpr const char* kColoringColor = "_ColoringColor";
  static constexpr const char* kOutlineMap = "_OutlineMap";
  static constexpr const char* kOutlineColor = "_OutlineColor";
  // Parts 1 to kOutlineParts - 1 have their own strength; lines of higher parts draw at full strength.
  static constexpr int kOutlineParts = 64;

  static void Register();
};
