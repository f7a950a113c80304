/*
 * Places the base at the press, then keeps the knob under the finger within a maximum distance and
 * reports the offset as a fraction of that distance. Start must run first, since it computes the
 * sizes that tracking relies on. Positions and the distance limit are in screen pixels, while the
 * base's size is in canvas units; the root canvas's scale factor converts between them.
 */
#include "kit/utilities/input/Joystick.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace KeloUtilities {
namespace {

// The outermost canvas above (or on) the object.
Engine::Canvas* RootCanvas(Engine::GameObject& object) {
  Engine::Canvas* root = nullptr;
  for (Engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Engine::Canvas>()) root = canvas;
  }
  // The climb goes on to the top and overwrites earlier finds, so the last canvas met is the
  // outermost; null if there is none.
  return root;
}

}  // namespace

void Joystick::Start() {
  if (!HasParts()) return;
  if (Engine::Canvas* canvas = RootCanvas(joystickRT->gameObject())) scaleFactor_ = canvas->scaleFactor();
  const float screenWidth = static_cast<float>(Engine::Screen::width());
  // With a fraction of 0.1, a screen 1000 pixels wide and a scale factor of 2, the base is 50
  // units across, which is 100 pixels, and the knob may move 50 pixels.
  joystickSize_ = sizeToScreenWidth * screenWidth / scaleFactor_;
  halfJoystickSize_ = joystickSize_ / 2;
  joystickRT->sizeDelta = Engine::vec2(joystickSize_);
  stickMaxDistance_ = sizeToScreenWidth * screenWidth * 0.5f;
}

void Joystick::Update() {
  if (!HasParts()) return;
  if (Engine::Input::GetPointerDown()) {
    joystickStartPos_ = Engine::vec3(Engine::Input::pointerPosition(), 0);
    joystickRT->SetPivotScreenPosition(Engine::Input::pointerPosition());
    Show(true);
  }
  if (!active_) return;
  // The release frame hides the stick and reports nothing, so listeners receive no zero vector.
  if (Engine::Input::GetPointerUp()) return Show(false);
  Track();
}

void Joystick::Track() {
  const Engine::vec2 start(joystickStartPos_);
  Engine::vec2 offset = Engine::Input::pointerPosition() - start;
  const float length = glm::length(offset);
  // Shortens the offset to the limit but keeps its direction; a zero length never gets as far as
  // the division.
  if (length > stickMaxDistance_) offset *= stickMaxDistance_ / length;
  stickRT->SetPivotScreenPosition(start + offset);
  // With the sizes from Start's example, 50 pixels / 2 / 25 units gives a full push of 1.
  Engine::vec2 value = halfJoystickSize_ > 0 ? offset / scaleFactor_ / halfJoystickSize_ : Engine::vec2(0);
  // Rounding must not push a fully bent stick past 1.
  if (glm::length(value) > 1) value = glm::normalize(value);
  OnValueChange.Invoke(Engine::vec3(value, 0));
}

void Joystick::Show(bool show) {
  active_ = show;
  joystickRT->gameObject().SetActive(show);
}

bool Joystick::HasParts() {
  if (joystickRT && stickRT) return true;
  // Update asks every frame, so the error is logged only once per component.
  if (!reportedMissing_) {
    Engine::Log::Error("Joystick on '" + gameObject().name +
                       "' needs its base and knob; set joystickRT and stickRT to their UI rectangles");
    reportedMissing_ = true;
  }
  return false;
}

}  // namespace KeloUtilities
