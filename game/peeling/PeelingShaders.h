// The shader of a sticker while it is peeled and stuck, "StickerPeel", in one pass: its front lit as the
// Lit shader lights it, over the plain artwork wherever the artwork is at least half opaque, so that the
// sticker covers what lies under it there and lets it show through its soft edges elsewhere; its back
// (the peeled flap) the sticker's plain white back, cut to the same half-opaque outline. Its material
// writes depth (Material::writesDepth), so that a curl lifted off the paper hides the sticker under it,
// and it leaves its clear texels undrawn. Registered with the shader library at start, with the peeling
// types; CPU-side, compiles nothing.
#pragma once

struct PeelingShaders {
  static constexpr const char* kStickerPeel = "StickerPeel";

  static void Register();
};
