// The shader of the sticker's depth layer, "StickerDepth": drawn with the opaque objects, it writes
// the depth of every texel at least half opaque (the rest is cut away), so that a curl lifted off the
// paper hides the sticker under it; the sticker's own transparent layer then draws its colours and
// soft edges over it. Seen from behind (the peeled flap) it is the sticker's plain white back, lit
// like the Lit shader lights. Registered with the shader library at start, with the peeling types;
// CPU-side, compiles nothing.
#pragma once

struct PeelingShaders {
  static constexpr const char* kStickerDepth = "StickerDepth";

  static void Register();
};
