// Turns the page's touch, mouse and key events (emscripten's html5 callbacks on the canvas) into the
// engine's input queue, in drawable pixels with the origin bottom-left, as SdlInput does natively. A
// touch is handled once: the mouse events a browser makes up from a touch are dropped. Escape raises the
// back action. Owned by WebBackend, which registers it once its canvas is up.
#pragma once

#include "engine/math/Math.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace Engine {

class WebInput {
 public:
  // Starts listening on the canvas named by the CSS selector `canvas`.
  void Listen(const char* canvas);
  // The canvas's size in CSS pixels and in drawable pixels, kept by the backend as the page resizes.
  void SetScale(float drawablePerCssPixel, int drawableHeight);

 private:
  static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  vec2 Pixels(long cssX, long cssY) const;  // canvas CSS coordinates, top-left origin

  float scale_ = 1;
  int drawableHeight_ = 1;
  double lastTouch_ = -1e9;  // when the last touch event came, in ms: mouse events soon after are made up
};

}  // namespace Engine
