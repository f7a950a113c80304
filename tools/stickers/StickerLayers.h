// Every picture baked from one sticker drawing: the finished artwork, the uncoloured base, the
// highlight (fill) layer, the outline layer with a part number per texel, the backing paper, the two
// level-selection icons and one mask per part. Made by the bake tool; holds pictures only and
// writes no files (StickerWriter does).
#pragma once

#include "tools/stickers/RgbaImage.h"
#include "tools/stickers/SvgDrawing.h"

#include <string>
#include <vector>

struct StickerLayers {
  // Width and height of the level-selection icons, in texels.
  static constexpr int kIconSize = 256;
  // Width and height of the artwork that a stuck sticker wears on a wall, where it is small on screen.
  static constexpr int kWallArtworkSize = 128;
  // The outlines' ink (#343A40), also the tint the outline material is meant to draw with.
  static constexpr Rgba8 kInk{0x34, 0x3A, 0x40, 255};

  RgbaImage artwork;      // the finished sticker: die-cut border, bold outline, coloured parts, line art
  RgbaImage blank;        // the uncoloured sticker: its white silhouette with the border's soft edge
  RgbaImage fill;         // white; alpha 255 where a part may be highlighted (every owned texel)
  RgbaImage outline;      // alpha = line coverage, red = part number of the line (0 = silhouette, always on)
  RgbaImage paper;        // the backing paper, half the artwork's resolution
  RgbaImage wallArtwork;  // the artwork at kWallArtworkSize
  RgbaImage iconColored;
  RgbaImage iconLines;
  std::vector<uint8_t> owners;        // reading order; 0 = no part, k = part k (counted from 1)
  std::vector<RgbaImage> masks;       // one per part, opaque exactly where the part owns the texel
  std::vector<Rgba8> partColors;      // target colour of each part, in part order
  std::vector<std::string> problems;  // faults that make the sticker unplayable, each naming the part
  std::vector<std::string> warnings;  // departures from the art direction worth a designer's look

  // Bakes every layer at size×size texels (1024 for the game; smaller sizes for quick looks).
  static StickerLayers Bake(const SvgDrawing& drawing, int size = 1024);
};
