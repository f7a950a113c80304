// One picture of many baked stickers, a row each: artwork, part map (each part in its colour),
// outline layer and the two icons; for looking at a whole set at once. Made by the bake tool.
#pragma once

#include "tools/stickers/RgbaImage.h"
#include "tools/stickers/StickerLayers.h"

class ContactSheet {
 public:
  // `rows` is the number of stickers the sheet will hold; each cell is `cell` texels square.
  ContactSheet(int rows, int cell);
  // Fills the next row from one sticker's layers.
  void AddRow(const StickerLayers& layers);
  const RgbaImage& Picture() const { return picture; }

 private:
  static constexpr int kColumns = 5;
  int cell;
  int nextRow = 0;
  RgbaImage picture;
};
