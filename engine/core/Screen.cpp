/*
 * Stores the surface size, raising zero or negative sides to 1.
 */
#include "engine/core/Screen.h"

namespace Engine {

void Screen::Set(int width, int height, float dpi) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  dpi_ = dpi;
}

}  // namespace Engine
