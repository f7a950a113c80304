/*
 * Handle sends mouse buttons and fingers to their own handlers and queues moves and keys itself.
 * Positions become drawable pixels with y pointing up, then are shifted by the corner of area_, so
 * a point left of or below the game is negative. OnBars expects these shifted values. Window sizes
 * are asked from SDL for each event, while area_ holds until the next SetArea.
 */
#include "engine/backend/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace Engine {

bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        Input::QueueEvent(
            {PointerAction::Move, MousePixels(event.motion.x, event.motion.y), PointerSource::Mouse});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event);
      break;
    case SDL_KEYDOWN:
      // SDL sends further key-down events while a key is held; without this, holding Escape would
      // queue back again and again.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Input::QueueBack();
      // SDLK_a to SDLK_z equal the lowercase ASCII codes, so the cast yields 'a' to 'z', with
      // Shift held too.
      if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z) {
        Input::QueueKey(static_cast<char>(event.key.keysym.sym));
      }
      break;
    default:
      break;
  }
  return true;
}

void SdlInput::HandleMouseButton(const SDL_Event& event) const {
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const PointerAction action =
      event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release;
  const vec2 at = MousePixels(button.x, button.y);
  // Only a press is tested: dropping a release here would leave a drag that began in the game
  // without its end.
  if (action == PointerAction::Press && OnBars(at)) return;
  Input::QueueEvent({action, at, PointerSource::Mouse});
}

void SdlInput::HandleFinger(const SDL_Event& event) const {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  PointerAction action = PointerAction::Move;
  if (event.type == SDL_FINGERDOWN) action = PointerAction::Press;
  if (event.type == SDL_FINGERUP) action = PointerAction::Release;
  const vec2 at = TouchPixels(finger.x, finger.y);
  if (action == PointerAction::Press && OnBars(at)) return;
  Input::QueueEvent({action, at, PointerSource::Touch, static_cast<int>(finger.fingerId)});
}

vec2 SdlInput::MousePixels(int x, int y) const {
  int windowWidth = 1, windowHeight = 1, drawableWidth = 1, drawableHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
  // High-DPI screens have more drawable pixels than window coordinates.
  const vec2 scale(static_cast<float>(drawableWidth) / std::max(windowWidth, 1),
                   static_cast<float>(drawableHeight) / std::max(windowHeight, 1));
  // The half aims at the pixel's centre. In a window 960 high with a drawable of 1920, y = 0 gives
  // 1919 and y = 959 gives 1.
  return InArea(vec2((static_cast<float>(x) + 0.5f) * scale.x,
                     (static_cast<float>(windowHeight - y) - 0.5f) * scale.y));
}

vec2 SdlInput::TouchPixels(float x, float y) const {
  int drawableWidth = 1, drawableHeight = 1;
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
  return InArea(vec2(x * drawableWidth, (1.0f - y) * drawableHeight));
}

vec2 SdlInput::InArea(vec2 drawablePixels) const {
  return drawablePixels - vec2(area_.x, area_.y);
}

bool SdlInput::OnBars(vec2 areaPixels) const {
  // Measured against a width of 0, every press would count as on the bars.
  if (area_.empty()) return false;
  return areaPixels.x < 0 || areaPixels.y < 0 || areaPixels.x >= static_cast<float>(area_.width) ||
         areaPixels.y >= static_cast<float>(area_.height);
}

}  // namespace Engine
