// Turns two renders of one model, on black and on white, into the icon the game shows: the model with
// its own soft edges (the alpha is what the two backgrounds disagree on), shrunk for smooth outlines,
// on a white die-cut border with a faint shadow, like the stickers; and the same shape as a flat
// silhouette for a skin still to unlock. Pure pictures: reads and writes no file.
#pragma once

#include "kit/utilities/stickerart/RgbaImage.h"

namespace IconPicture {

// The model alone, straight alpha, from the same frame drawn on black and on white (same size).
RgbaImage Separate(const RgbaImage& onBlack, const RgbaImage& onWhite);
// `model` shrunk by `factor`, on its die-cut border (`border` texels wide after shrinking) and shadow.
RgbaImage Sticker(const RgbaImage& model, int factor, int border);
// The icon's shape in one flat colour, for a locked slot.
RgbaImage Silhouette(const RgbaImage& sticker, Rgba8 color);

}  // namespace IconPicture
