// Every picture baked from one sticker drawing or imported picture: the finished artwork, the uncoloured
// base, the highlight (fill) layer, the outline layer with a part number per texel, the backing paper,
// the two level-selection icons and one mask per part. Made by the bake tool and the game's importer;
// holds pictures only and writes no files (StickerWriter does).
#pragma once

#include "kit/utilities/stickerart/PictureRegions.h"
#include "kit/utilities/stickerart/RgbaImage.h"
#include "kit/utilities/stickerart/SvgDrawing.h"

#include <functional>
#include <string>
#include <vector>

struct StickerLayers {
  // Width and height of the level-selection icons, in texels.
  static constexpr int kIconSize = 256;
  // Width and height of the artwork that a stuck sticker wears on a wall, where it is small on screen.
  static constexpr int kWallArtworkSize = 128;
  // The outlines' ink (#343A40), also the tint the outline material is meant to draw with.
  static constexpr Rgba8 kInk{0x34, 0x3A, 0x40, 255};

  RgbaImage artwork;  // the finished sticker: die-cut border, bold outline, coloured parts, line art
  RgbaImage blank;    // the uncoloured sticker: its white silhouette with the border's soft edge
  RgbaImage fill;     // white; alpha 255 where a part may be highlighted (every owned texel)
  // alpha = line coverage; red = part number of the line (0 = silhouette, always on), green and blue
  // the same, so that its PNG is grey with alpha: half the bytes, the same texels for the shader's red
  RgbaImage outline;
  RgbaImage paper;        // the backing paper, half the artwork's resolution
  RgbaImage wallArtwork;  // the artwork at kWallArtworkSize
  RgbaImage iconColored;
  RgbaImage iconLines;
  std::vector<uint8_t> owners;        // reading order; 0 = no part, k = part k (counted from 1)
  std::vector<RgbaImage> masks;       // one per part, opaque exactly where the part owns the texel
  std::vector<Rgba8> partColors;      // target colour of each part, in part order
  std::vector<std::string> problems;  // faults that make the sticker unplayable, each naming the part
  std::vector<std::string> warnings;  // departures from the art direction worth a designer's look

  // A part smaller than this share of the sticker is hard to paint with a finger.
  static constexpr float kMinPartShare = 0.01f;

  // Bakes every layer at size×size texels (1024 for the game; smaller sizes for quick looks).
  static StickerLayers Bake(const SvgDrawing& drawing, int size = 1024);
  // Bakes every layer of a picture's parts at the regions' size; `name` only appears in messages.
  static StickerLayers FromRegions(const PictureRegions& regions, const std::string& name);

 private:
  // The sticker's silhouette grown by `grow` drawing units, drawn solid in `color` at size×size.
  using Grown = std::function<RgbaImage(float grow, Rgba8 color, int size)>;
  // The layers both kinds of source share once the owners, masks, outline and colours are known:
  // the border, the finished artwork over `drawn`, the paper, the wall artwork, the icons and the
  // parts' validation.
  void Finish(const Grown& grown, const RgbaImage& drawn, const std::string& name,
              const std::vector<std::string>& partIds, int size);
};
