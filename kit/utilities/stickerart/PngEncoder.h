// Turns a straight-alpha picture into the smallest PNG it can without losing a bit: the fewest
// channels that hold every texel exactly (grey, grey and alpha, RGB, RGBA, or a palette when there are
// at most 256 colours), its rows unfiltered or each by the usual adaptive choice (whichever packs
// smaller) and zlib at its strongest.
// Every PNG reader that asks for RGBA gets the picture's texels back unchanged. Used by the bake tools
// and the importer on the build machine or a player's; it keeps nothing between pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/utilities/stickerart/RgbaImage.h"

class PngEncoder {
 public:
  // The PNG file's bytes; empty only when zlib fails (no memory).
  static std::vector<uint8_t> Encode(const RgbaImage& picture);
};
