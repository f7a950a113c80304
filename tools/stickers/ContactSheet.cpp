#include "tools/stickers/ContactSheet.h"

namespace {

RgbaImage PartMap(const StickerLayers& layers) {
  RgbaImage map(layers.artwork.Width(), layers.artwork.Height());
  for (size_t i = 0; i < layers.owners.size(); ++i) {
    if (layers.owners[i] != 0) map.Texels()[i] = layers.partColors[layers.owners[i] - 1];
  }
  map.Over(layers.outline.Tinted(StickerLayers::kInk));
  return map;
}

RgbaImage FitTo(const RgbaImage& picture, int cell) {
  return picture.Width() > cell ? picture.Downscaled(picture.Width() / cell) : picture;
}

}  // namespace

ContactSheet::ContactSheet(int rows, int cell) : cell(cell), picture(kColumns * cell, rows * cell) {
  for (Rgba8& t : picture.Texels()) t = {0xF8, 0xF0, 0xE3, 255};
}

void ContactSheet::AddRow(const StickerLayers& layers) {
  const RgbaImage cells[kColumns] = {layers.artwork, PartMap(layers),
                                     layers.outline.Tinted(StickerLayers::kInk), layers.iconColored,
                                     layers.iconLines};
  const int y = nextRow++ * cell;
  for (int column = 0; column < kColumns; ++column) {
    RgbaImage frame(cell, cell);
    frame.Paste(picture, -column * cell, -y);
    frame.Over(FitTo(cells[column], cell));
    picture.Paste(frame, column * cell, y);
  }
}
