/*
 * Lays out baked stickers on one picture whose size is fixed at construction. Each Add fills the
 * next place, left to right and then down, so call it no more often than the number of stickers
 * given.
 */
#include "tools/stickers/ContactSheet.h"

#include <iterator>

namespace {

// Clearly different colours for parts 1, 2, 3…, so that a mask's extent shows even where two parts
// share a target colour.
constexpr Rgba8 kPartHues[] = {{230, 57, 70, 255},  {42, 157, 143, 255},  {244, 162, 97, 255},
                               {69, 123, 157, 255}, {233, 196, 106, 255}, {155, 93, 229, 255},
                               {0, 187, 249, 255},  {241, 91, 181, 255}};

RgbaImage PartMap(const StickerLayers& layers) {
  RgbaImage map(layers.artwork.Width(), layers.artwork.Height());
  for (size_t i = 0; i < layers.owners.size(); ++i) {
    // Part numbers count from 1, and the colours start again after the eighth: part 9 looks like
    // part 1.
    if (layers.owners[i] != 0) map.Texels()[i] = kPartHues[(layers.owners[i] - 1) % std::size(kPartHues)];
  }
  map.Over(layers.outline.Tinted(StickerLayers::kInk));
  return map;
}

// Shrinks by a whole factor, 4 for 1024 texels in a cell of 256; a picture no wider than the cell
// is left as it is.
RgbaImage FitTo(const RgbaImage& picture, int cell) {
  return picture.Width() > cell ? picture.Downscaled(picture.Width() / cell) : picture;
}

}  // namespace

// The rows are rounded up: 4 stickers need (4 + 2) / 3 = 2.
ContactSheet::ContactSheet(int stickers, int cell)
    : cell(cell),
      picture(kStickersPerRow * kCellsPerSticker * cell,
              (stickers + kStickersPerRow - 1) / kStickersPerRow * cell) {
  for (Rgba8& t : picture.Texels()) t = {0xF8, 0xF0, 0xE3, 255};
}

void ContactSheet::Add(const StickerLayers& layers) {
  const RgbaImage cells[kCellsPerSticker] = {layers.artwork, PartMap(layers),
                                             layers.outline.Tinted(StickerLayers::kInk), layers.iconColored,
                                             layers.iconLines};
  const int y = next / kStickersPerRow * cell;
  const int x0 = next % kStickersPerRow * kCellsPerSticker * cell;
  ++next;
  for (int column = 0; column < kCellsPerSticker; ++column) {
    // The frame starts with the sheet's own background, so that it shows through where the layer
    // is transparent.
    RgbaImage frame(cell, cell);
    frame.Paste(picture, -(x0 + column * cell), -y);
    frame.Over(FitTo(cells[column], cell));
    picture.Paste(frame, x0 + column * cell, y);
  }
}
