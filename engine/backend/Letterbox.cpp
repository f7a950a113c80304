/*
 * Compares the window's shape with the two limits and shortens only the side that is too long.
 */
#include "engine/backend/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectInt Letterbox::Area(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const float shape = static_cast<float>(width) / static_cast<float>(height);
  if (shape > kWidest) {
    // A 1920 by 1080 window gives 1080 * 0.5625 = 607.5, rounded to 608, with a left bar of 656.
    const int inside = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * kWidest)));
    return {(width - inside) / 2, 0, inside, height};
  }
  if (shape < kTallest) {
    const int inside = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / kTallest)));
    return {0, (height - inside) / 2, width, inside};
  }
  return {0, 0, width, height};
}

}  // namespace Engine
