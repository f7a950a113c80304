// A colour of four bytes (red, green, blue, alpha, 0 to 255): the texel format of every texture.
// A plain value; converting from Color rounds and clamps each channel.
#pragma once

#include <cstdint>

namespace Engine {

struct Color;

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  explicit Color32(const Color& color);

  bool operator==(const Color32&) const = default;
};

}  // namespace Engine
