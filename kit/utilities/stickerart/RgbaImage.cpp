/*
 * Pixel operations on straight-alpha pictures, and their way out to a PNG file. Operations that
 * mix texels (compositing, blurring, shrinking) go through premultiplied floats and are rounded
 * back to bytes at the end, while tinting and pasting work on the stored bytes directly. Over and
 * Paste change the picture in place; the others leave it alone and return a new one.
 */
#include "kit/utilities/stickerart/RgbaImage.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "kit/utilities/stickerart/PngEncoder.h"

namespace {

using Premultiplied = std::array<float, 4>;

// Alpha stays on the 0 to 255 scale, only the colours are multiplied: red 200 at alpha 128 becomes
// about 100.4, with alpha still 128.
Premultiplied Premultiply(Rgba8 c) {
  const float a = c.a / 255.0f;
  return {c.r * a, c.g * a, c.b * a, static_cast<float>(c.a)};
}

Rgba8 Unpremultiply(const Premultiplied& p) {
  // Without alpha there is no colour to recover and the scale would divide by zero, so the texel
  // becomes all zeros.
  if (p[3] <= 0.0f) return {};
  const float scale = 255.0f / p[3];
  // The cast truncates, so adding 0.5 first rounds to nearest; the clamp keeps the value within a
  // byte.
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  return {channel(p[0] * scale), channel(p[1] * scale), channel(p[2] * scale), channel(p[3])};
}

// One pass of a box blur along rows (horizontal) or columns, in premultiplied space.
std::vector<Premultiplied> BoxPass(const std::vector<Premultiplied>& in, int width, int height, int radius,
                                   bool horizontal) {
  std::vector<Premultiplied> out(in.size());
  const int lines = horizontal ? height : width;
  const int length = horizontal ? width : height;
  for (int line = 0; line < lines; ++line) {
    auto index = [&](int i) { return horizontal ? i + line * width : line + i * width; };
    for (int i = 0; i < length; ++i) {
      Premultiplied sum{};
      for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
        for (int c = 0; c < 4; ++c) sum[c] += in[index(k)][c];
      }
      // The divisor stays the full window even where the edge cuts it short, so the outside counts
      // as transparent: at radius 1 the end of an opaque row gets 510 / 3 = 170.
      for (int c = 0; c < 4; ++c) out[index(i)][c] = sum[c] / static_cast<float>(2 * radius + 1);
    }
  }
  return out;
}

}  // namespace

RgbaImage::RgbaImage(int width, int height)
    : width(width), height(height), texels(static_cast<size_t>(width) * height) {}

void RgbaImage::Over(const RgbaImage& top) {
  // `top` needs at least as many texels as this picture, since its size is not checked.
  for (size_t i = 0; i < texels.size(); ++i) {
    const Premultiplied s = Premultiply(top.texels[i]);
    const Premultiplied d = Premultiply(texels[i]);
    const float keep = 1.0f - s[3] / 255.0f;
    texels[i] =
        Unpremultiply({s[0] + d[0] * keep, s[1] + d[1] * keep, s[2] + d[2] * keep, s[3] + d[3] * keep});
  }
}

RgbaImage RgbaImage::Tinted(Rgba8 color) const {
  RgbaImage out = *this;
  for (Rgba8& t : out.texels) t = {color.r, color.g, color.b, t.a};
  return out;
}

RgbaImage RgbaImage::Shifted(int dx, int dy) const {
  RgbaImage out(width, height);
  out.Paste(*this, dx, dy);
  return out;
}

RgbaImage RgbaImage::Blurred(int radius) const {
  std::vector<Premultiplied> p(texels.size());
  std::transform(texels.begin(), texels.end(), p.begin(), Premultiply);
  p = BoxPass(BoxPass(p, width, height, radius, true), width, height, radius, false);
  RgbaImage out(width, height);
  std::transform(p.begin(), p.end(), out.texels.begin(), Unpremultiply);
  return out;
}

RgbaImage RgbaImage::Downscaled(int factor) const {
  // Division drops the remainder: 100 texels at factor 3 give 33, and the last column is never
  // read.
  RgbaImage out(width / factor, height / factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      Premultiplied sum{};
      for (int sy = 0; sy < factor; ++sy) {
        for (int sx = 0; sx < factor; ++sx) {
          const Premultiplied p = Premultiply(At(x * factor + sx, y * factor + sy));
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      for (float& c : sum) c /= static_cast<float>(factor * factor);
      out.At(x, y) = Unpremultiply(sum);
    }
  }
  return out;
}

void RgbaImage::Paste(const RgbaImage& picture, int x, int y) {
  // A negative offset skips the rows that fall outside: at y = -3, row 3 lands on row 0. Texels
  // are replaced, not blended, even by transparent ones.
  for (int py = std::max(0, -y); py < picture.height && py + y < height; ++py) {
    for (int px = std::max(0, -x); px < picture.width && px + x < width; ++px) {
      At(px + x, py + y) = picture.At(px, py);
    }
  }
}

bool RgbaImage::WritePng(const std::filesystem::path& path) const {
  const std::vector<uint8_t> bytes = PngEncoder::Encode(*this);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Writing zero bytes would succeed, so a failed encoding has to be tested for separately.
  return !bytes.empty() && file.good();
}
