// The size of the drawing surface in pixels (the window's drawable size, or the headless size).
// The runtime sets it; the game reads it for screen fractions and ray casts.
#pragma once

namespace Engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  static void Set(int width, int height, float dpi = 160);  // runtime only

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
  static inline float dpi_ = 160;
};

}  // namespace Engine
