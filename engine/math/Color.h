// A colour with float channels, usually 0 to 1 (values above 1 are allowed for bright tints).
// A plain value, used by materials, lights, the camera's clear colour and the 2D overlay. Colours are
// written as they look on screen (sRGB); linear() gives the light-proportional values that lighting
// adds and multiplies, and gamma() turns those back.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  explicit Color(const Color32& bytes);

  // "#RRGGBB" or "#RRGGBBAA" (the "#" optional); `fallback` when the text is not such a colour.
  static Color FromHex(const char* hex, Color fallback = Color(1, 0, 1));
  // Each of the four channels interpolated by t, without clamping t.
  static Color Lerp(const Color& from, const Color& to, float t);

  // Red, green and blue from sRGB to linear light, and back; alpha is left as it is. Channels below 0
  // count as 0; above 1 the curve goes on, so bright tints stay bright.
  Color linear() const;
  Color gamma() const;

  vec4 ToVec4() const { return vec4(r, g, b, a); }
  bool operator==(const Color&) const = default;
  Color operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }
  Color operator*(float s) const { return Color(r * s, g * s, b * s, a * s); }
  Color operator+(const Color& o) const { return Color(r + o.r, g + o.g, b + o.b, a + o.a); }
};

inline constexpr Color kWhite(1, 1, 1, 1);
inline constexpr Color kBlack(0, 0, 0, 1);
inline constexpr Color kClear(0, 0, 0, 0);

}  // namespace Engine
