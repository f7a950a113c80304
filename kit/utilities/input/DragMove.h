// Turns a one-finger drag into per-frame steps in screen fractions (a drag across the whole width sums
// to 1 × sensitivity in x). Works only while switched on; a press that starts on the UI starts no drag.
// Owned by its object; it reads the primary pointer and only reports steps through OnValueChange.
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace KeloUtilities {

class DragMove : public Engine::ComponentOf<DragMove> {
 public:
  float sensitivity = 1;  // factor on every step
  // Each frame of a drag after the press: (dx, dy, 0) in fractions of the screen's width and height.
  Engine::Event<Engine::vec3> OnValueChange;

  // Switches the drag on or off and captures the screen size that steps are measured in.
  void ChangeControlableState(bool on);
  bool isControlable() const { return isControlable_; }
  bool active() const { return active_; }

 protected:
  void Update() override;

 private:
  bool isControlable_ = false;
  bool active_ = false;
  Engine::vec2 lastPointerPos_{0};
  Engine::vec2 screenSize_{0};
};

}  // namespace KeloUtilities
