// Turns SDL's pointer and key events into the engine's input queue: mouse button 0 and touches feed
// the primary pointer and the touch list, in pixels of the game's area (origin at its bottom left; a
// press on the bars around a letterboxed game is dropped, a move or a release there still arrives).
// Escape and the phone's back key raise the back action. The synthetic mouse events SDL makes from
// touches, and the synthetic touches it makes from the mouse, are dropped: one finger counts once.
#pragma once

#include "engine/math/Math.h"
#include "engine/math/RectInt.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlInput {
 public:
  explicit SdlInput(SDL_Window* window) : window_(window) {}

  // Queues what the event means for the game; false when it asks to quit.
  bool Handle(const SDL_Event& event);
  // Where the game draws in the drawable (pixels, origin bottom-left); empty: all of it.
  void SetArea(const RectInt& area) { area_ = area; }

 private:
  void HandleMouseButton(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event) const;
  vec2 MousePixels(int x, int y) const;      // window coordinates, top-left origin
  vec2 TouchPixels(float x, float y) const;  // 0 to 1 of the window, top-left origin
  vec2 InArea(vec2 drawablePixels) const;
  bool OnBars(vec2 areaPixels) const;

  SDL_Window* window_;
  RectInt area_;
};

}  // namespace Engine
