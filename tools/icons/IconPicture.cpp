#include "tools/icons/IconPicture.h"

#include <algorithm>
#include <cmath>

namespace IconPicture {
namespace {

uint8_t Byte(float value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// The shape grown by `radius` texels with a rounded edge: a blur of the alpha, cut at a low level.
RgbaImage Grown(const RgbaImage& shape, int radius, Rgba8 color) {
  RgbaImage grown = shape.Tinted({255, 255, 255, 255}).Blurred(radius);
  for (Rgba8& texel : grown.Texels()) {
    // Anything the blur reached a little is inside; the ramp keeps one soft texel of edge.
    const float alpha = std::clamp((static_cast<float>(texel.a) - 8.0f) * 6.0f, 0.0f, 255.0f);
    texel = {color.r, color.g, color.b, Byte(alpha * static_cast<float>(color.a) / 255.0f)};
  }
  return grown;
}

}  // namespace

RgbaImage Separate(const RgbaImage& onBlack, const RgbaImage& onWhite) {
  RgbaImage model(onBlack.Width(), onBlack.Height());
  for (size_t i = 0; i < model.Texels().size(); ++i) {
    const Rgba8 b = onBlack.Texels()[i], w = onWhite.Texels()[i];
    // Over black a texel is colour × alpha; over white it gains (1 - alpha) of white.
    const float spread =
        (static_cast<float>(w.r - b.r) + static_cast<float>(w.g - b.g) + static_cast<float>(w.b - b.b)) /
        3.0f;
    const float alpha = std::clamp(1.0f - spread / 255.0f, 0.0f, 1.0f);
    if (alpha <= 0.0f) continue;
    model.Texels()[i] = {Byte(b.r / alpha), Byte(b.g / alpha), Byte(b.b / alpha), Byte(alpha * 255.0f)};
  }
  return model;
}

RgbaImage Sticker(const RgbaImage& model, int factor, int border) {
  const RgbaImage small = model.Downscaled(factor);
  RgbaImage sticker(small.Width(), small.Height());
  RgbaImage cut = Grown(small, border, {255, 255, 255, 255});
  RgbaImage shadow = Grown(small, border, {52, 58, 64, 70}).Shifted(0, std::max(2, border / 3)).Blurred(2);
  sticker.Over(shadow);
  sticker.Over(cut);
  sticker.Over(small);
  return sticker;
}

RgbaImage Silhouette(const RgbaImage& sticker, Rgba8 color) {
  RgbaImage flat = sticker.Tinted(color);
  for (size_t i = 0; i < flat.Texels().size(); ++i) {
    // The shadow stays out: only what is nearly opaque is the shape.
    const float alpha = static_cast<float>(sticker.Texels()[i].a);
    flat.Texels()[i].a = Byte(std::clamp((alpha - 96.0f) * 2.0f, 0.0f, 255.0f) * color.a / 255.0f);
  }
  return flat;
}

}  // namespace IconPicture
