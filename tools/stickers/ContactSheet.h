// One picture of many baked stickers, three to a row, each as five cells: artwork, part map (each
// part in a colour of its number), outline layer and the two icons; for looking at a whole set at once.
// Made by the bake tool.
#pragma once

#include "kit/utilities/stickerart/RgbaImage.h"
#include "kit/utilities/stickerart/StickerLayers.h"

class ContactSheet {
 public:
  // `stickers` is how many stickers the sheet will hold; each cell is `cell` texels square.
  ContactSheet(int stickers, int cell);
  // Fills the next sticker's cells from its layers.
  void Add(const StickerLayers& layers);
  const RgbaImage& Picture() const { return picture; }

 private:
  static constexpr int kCellsPerSticker = 5;
  static constexpr int kStickersPerRow = 3;
  int cell;
  int next = 0;
  RgbaImage picture;
};
