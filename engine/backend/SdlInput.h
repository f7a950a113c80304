// Turns SDL's pointer and key events into the engine's input queue: mouse button 0 and touches feed
// the primary pointer and the touch list (in drawable pixels, origin bottom-left), Escape and the
// phone's back key raise the back action. The synthetic mouse events SDL makes from touches, and the
// synthetic touches it makes from the mouse, are dropped, so one finger is never handled twice.
#pragma once

#include "engine/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlInput {
 public:
  explicit SdlInput(SDL_Window* window) : window_(window) {}

  // Queues what the event means for the game; false when it asks to quit.
  bool Handle(const SDL_Event& event);

 private:
  void HandleMouseButton(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event) const;
  vec2 MousePixels(int x, int y) const;      // window coordinates, top-left origin
  vec2 TouchPixels(float x, float y) const;  // 0 to 1 of the window, top-left origin

  SDL_Window* window_;
};

}  // namespace Engine
