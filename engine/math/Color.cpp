/*
 * Converts colours between floats, bytes, hex text and the sRGB and linear scales. Hex text is
 * checked first, then packed into one 32-bit RGBA value, split into bytes and divided by 255.
 * Alpha passes through the curve conversions unchanged.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

uint8_t ToByte(float channel) {
  // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128.
  return static_cast<uint8_t>(glm::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool IsHexDigits(const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    const char c = text[i];
    const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit) return false;
  }
  return true;
}

// The sRGB transfer curve of IEC 61966-2-1, the same as the lit shader's.
float ToLinear(float channel) {
  if (channel <= 0.04045f) return std::max(channel, 0.0f) / 12.92f;
  return std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float channel) {
  // The threshold is ToLinear's 0.04045 divided by 12.92, so both functions switch from line to
  // power curve at the same colour.
  if (channel <= 0.0031308f) return std::max(channel, 0.0f) * 12.92f;
  return 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

Color Color::linear() const {
  return Color(ToLinear(r), ToLinear(g), ToLinear(b), a);
}

Color Color::gamma() const {
  return Color(ToGamma(r), ToGamma(g), ToGamma(b), a);
}

Color::Color(const Color32& bytes)
    : r(bytes.r / 255.0f), g(bytes.g / 255.0f), b(bytes.b / 255.0f), a(bytes.a / 255.0f) {}

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color Color::FromHex(const char* hex, Color fallback) {
  if (!hex) return fallback;
  if (*hex == '#') ++hex;
  const size_t length = std::strlen(hex);
  // The digits are checked here because strtoul would also accept leading spaces, a sign or "0x".
  if ((length != 6 && length != 8) || !IsHexDigits(hex, length)) return fallback;
  const unsigned long value = std::strtoul(hex, nullptr, 16);
  // Six digits get an opaque alpha byte: FF8000 becomes FF8000FF.
  const unsigned long rgba = length == 6 ? (value << 8) | 0xFF : value;
  return Color(Color32(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                       static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)));
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
               from.a + (to.a - from.a) * t);
}

}  // namespace Engine
