// A straight-alpha RGBA8 picture in reading order (row 0 is the top row), the bake tool's working
// format between the SVG renderer and the files it writes. Owned by whoever bakes with it; it knows
// nothing of the engine's textures and never touches the GPU.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class RgbaImage {
 public:
  RgbaImage() = default;
  // A fully transparent picture.
  RgbaImage(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return texels.empty(); }
  Rgba8& At(int x, int y) { return texels[x + y * width]; }
  const Rgba8& At(int x, int y) const { return texels[x + y * width]; }
  std::vector<Rgba8>& Texels() { return texels; }
  const std::vector<Rgba8>& Texels() const { return texels; }

  // Source-over compositing of `top` (same size) onto this picture.
  void Over(const RgbaImage& top);
  // Every texel's colour replaced by `color`, alpha kept.
  RgbaImage Tinted(Rgba8 color) const;
  // The same picture moved by (dx, dy) texels; what moves in from outside is transparent.
  RgbaImage Shifted(int dx, int dy) const;
  // A box blur of the given radius in texels, in premultiplied space so that edges do not darken.
  RgbaImage Blurred(int radius) const;
  // Shrunk by an integer factor with a box filter (premultiplied), for icons and contact sheets.
  RgbaImage Downscaled(int factor) const;
  // Pastes `picture` with its top-left corner at (x, y), clipped to this picture.
  void Paste(const RgbaImage& picture, int x, int y);

  // Writes the smallest lossless PNG of the picture (PngEncoder); false when the file cannot be written.
  bool WritePng(const std::filesystem::path& path) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<Rgba8> texels;
};
