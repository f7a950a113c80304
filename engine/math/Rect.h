// A rectangle in float units (pixels on screen, or 0 to 1 in texture space): x, y of its bottom-left
// corner, width and height. A plain value.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  vec2 min() const { return vec2(x, y); }
  vec2 max() const { return vec2(xMax(), yMax()); }
  vec2 center() const { return vec2(x + width * 0.5f, y + height * 0.5f); }
  vec2 size() const { return vec2(width, height); }
  bool Contains(vec2 p) const { return p.x >= x && p.y >= y && p.x < xMax() && p.y < yMax(); }
  bool operator==(const Rect&) const = default;

  static Rect MinMax(vec2 min, vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  // The part both share; zero-sized when they do not overlap.
  static Rect Intersect(const Rect& a, const Rect& b) {
    const vec2 low = glm::max(a.min(), b.min());
    const vec2 high = glm::max(glm::min(a.max(), b.max()), low);
    return MinMax(low, high);
  }
};

}  // namespace Engine
