/*
 * Tracks a drag from a press off the UI to its release, reporting the movement since the previous
 * frame. The press only records the starting position; steps follow from the next frame on.
 */
#include "kit/utilities/input/DragMove.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "kit/utilities/helpers/KeloHelper.h"

namespace KeloUtilities {

void DragMove::ChangeControlableState(bool on) {
  isControlable_ = on;
  // Update divides by this size, and it runs only after this method has switched the drag on.
  screenSize_ = Engine::vec2(Engine::Screen::width(), Engine::Screen::height());
}

void DragMove::Update() {
  if (!isControlable_) return;
  if (active_) {
    const Engine::vec2 p = Engine::Input::pointerPosition();
    // A move of 108 pixels on a screen 1080 wide gives 0.1 times the sensitivity.
    const Engine::vec2 step = (p - lastPointerPos_) / screenSize_ * sensitivity;
    lastPointerPos_ = p;
    OnValueChange.Invoke(Engine::vec3(step.x, step.y, 0));
    // Checked after the report, so the movement of the release frame still counts.
    if (Engine::Input::GetPointerUp()) active_ = false;
  } else if (Engine::Input::GetPointerDown() && !KeloHelper::IsPointerOverUi()) {
    active_ = true;
    lastPointerPos_ = Engine::Input::pointerPosition();
  }
}

}  // namespace KeloUtilities
