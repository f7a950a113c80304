// A player's picture divided into the parts of a sticker: fitted onto the sticker's square, its dark
// lines found by a threshold and a slight closing, the areas they enclose (or that differ in colour)
// found by a flood fill, tiny areas merged into their neighbours and at most kMaxParts kept. Each part
// gets the picture's own colour, or one of the palette's where the picture is line art only. Made by
// the importer from pixels alone: it reads and writes no files.
#pragma once

#include "kit/utilities/stickerart/RgbaImage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PictureRegions {
  static constexpr int kMaxParts = 12;
  // The picture's side on the sticker's square, in drawing units (1024 across): the rest is room for
  // the outline, the die-cut border and the backing paper.
  static constexpr int kPictureUnits = 864;
  // Darker than this (luminance, 0 to 255) is a line.
  static constexpr int kLineLevel = 110;

  int size = 0;                 // the square's side in texels
  RgbaImage picture;            // the picture fitted and centred on the square
  std::vector<uint8_t> owners;  // reading order; 0 = not on the sticker, k = part k (from 1)
  std::vector<uint8_t> lines;   // how much of each texel is the picture's own dark line, 0 to 255
  std::vector<Rgba8> partColors;
  std::vector<bool> ownColors;  // per part: true where the picture's texels are its colour
  std::string problem;          // why the picture cannot be a sticker; empty when it can

  // `progress` (if any) is told 0 to 1 as the work goes on, from the calling thread.
  static PictureRegions Find(const RgbaImage& source, int size,
                             const std::function<void(float)>& progress = {});
  int PartsCount() const { return static_cast<int>(partColors.size()); }
};
