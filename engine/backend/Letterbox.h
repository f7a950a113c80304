// Where a portrait game draws inside a window of any shape: the largest rectangle of a phone's shape
// that fits, centred, with bars in the rest. A calculation only, for the windowed backend, which draws,
// writes screenshots and maps the pointer through the same rectangle.
#pragma once

#include "engine/math/RectInt.h"

namespace Engine {

class Letterbox {
 public:
  static constexpr float kWidest = 9.0f / 16.0f;   // width over height: a 16:9 phone held upright
  static constexpr float kTallest = 9.0f / 21.0f;  // the tallest phones the layout is made for

  // The game's area in a drawable of `width` × `height` pixels (origin at the bottom left): all of it
  // when its shape lies between the two, else bars left and right (wider) or above and below (taller).
  static RectInt Area(int width, int height);
};

}  // namespace Engine
