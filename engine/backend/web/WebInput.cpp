/*
 * Registers browser callbacks and turns what they report into entries in the engine's Input queue.
 * Listen passes `this` as the user data through which the static handlers reach the object, so it
 * must stay at the same address for as long as the callbacks are registered. The touch handler
 * stamps a time that the mouse handler reads, and both convert positions with the scale and height
 * last given to SetScale.
 */
#include "engine/backend/web/WebInput.h"

#include <emscripten/html5.h>

#include <string_view>

#include "engine/input/Input.h"

namespace Engine {
namespace {

// Browsers follow a tap with made-up mouse events some hundreds of milliseconds later.
constexpr double kMadeUpMouseWindowMs = 1000;

PointerAction TouchAction(int type) {
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) return PointerAction::Press;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) return PointerAction::Release;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) return PointerAction::Cancel;
  return PointerAction::Move;
}

}  // namespace

void WebInput::Listen(const char* canvas) {
  emscripten_set_touchstart_callback(canvas, this, true, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, true, OnTouch);
  emscripten_set_touchend_callback(canvas, this, true, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, true, OnTouch);
  emscripten_set_mousedown_callback(canvas, this, true, OnMouse);
  emscripten_set_mousemove_callback(canvas, this, true, OnMouse);
  // A release outside the canvas still ends the drag.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
}

void WebInput::SetScale(float drawablePerCssPixel, int drawableHeight) {
  scale_ = drawablePerCssPixel;
  drawableHeight_ = drawableHeight;
}

int WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  input->lastTouch_ = emscripten_get_now();
  const PointerAction action = TouchAction(type);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that are merely resting; without this test a second finger's
    // press would press the first one again.
    if (!touch.isChanged) continue;
    Input::QueueEvent({action, input->Pixels(touch.targetX, touch.targetY), PointerSource::Touch,
                       static_cast<int>(touch.identifier)});
  }
  return true;  // no scrolling, zooming or made-up clicks
}

int WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  // The start value of `lastTouch_` lies far in the past, so a page that is never touched loses no
  // mouse events.
  if (emscripten_get_now() - input->lastTouch_ < kMadeUpMouseWindowMs) return true;
  // Moves skip the button test, since a move reports no button of its own; other buttons are left
  // to the browser.
  if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0) return false;
  PointerAction action = PointerAction::Move;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) action = PointerAction::Press;
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) action = PointerAction::Release;
  Input::QueueEvent({action, input->Pixels(event->targetX, event->targetY), PointerSource::Mouse});
  return true;
}

int WebInput::OnKey(int, const EmscriptenKeyboardEvent* event, void*) {
  if (event->repeat) return false;
  const char* key = event->key;
  // `key` is the key's name, so the test for a one-character string keeps "a" but rejects longer
  // names; "A" with Shift fails too.
  if (key[0] >= 'a' && key[0] <= 'z' && key[1] == '\0') {
    Input::QueueKey(key[0]);
    return true;
  }
  if (std::string_view(key) != "Escape") return false;
  Input::QueueBack();
  return true;
}

vec2 WebInput::Pixels(long cssX, long cssY) const {
  // The half aims at the middle of a CSS pixel. With scale 2 and height 200, (10, 20) becomes (21,
  // 159).
  return vec2((static_cast<float>(cssX) + 0.5f) * scale_,
              static_cast<float>(drawableHeight_) - (static_cast<float>(cssY) + 0.5f) * scale_);
}

}  // namespace Engine
