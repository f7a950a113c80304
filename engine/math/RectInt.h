// A rectangle of whole pixels or texels: x, y of its bottom-left corner, width and height.
// A plain value; an empty rectangle (width or height 0 or less) contains nothing.
#pragma once

#include <algorithm>

namespace Engine {

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;

  int xMax() const { return x + width; }   // exclusive
  int yMax() const { return y + height; }  // exclusive
  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int px, int py) const { return px >= x && py >= y && px < xMax() && py < yMax(); }
  bool operator==(const RectInt&) const = default;

  // The smallest rectangle holding both (an empty one adds nothing).
  static RectInt Union(const RectInt& a, const RectInt& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.xMax(), b.xMax()) - left, std::max(a.yMax(), b.yMax()) - bottom};
  }
  // The part both share; empty when they do not overlap.
  static RectInt Intersect(const RectInt& a, const RectInt& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
  }
};

}  // namespace Engine
