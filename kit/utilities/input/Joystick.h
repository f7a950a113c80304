// An on-screen stick that appears where the finger goes down and reports where it is pushed, as a
// vector of length at most 1. Lives on a UI canvas; it moves and shows its base (joystickRT) and knob
// (stickRT), which designers set, and reports through OnValueChange every frame the finger is down.
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace KeloUtilities {

class Joystick : public Engine::ComponentOf<Joystick> {
 public:
  float sizeToScreenWidth = 0.1f;  // base diameter as a fraction of the screen width
  Engine::Ref<Engine::RectTransform> joystickRT;
  Engine::Ref<Engine::RectTransform> stickRT;
  // The push, x and y of length at most 1, z 0.
  Engine::Event<Engine::vec3> OnValueChange;

  bool IsActive() const { return active_; }
  float joystickSize() const { return joystickSize_; }          // canvas units
  float stickMaxDistance() const { return stickMaxDistance_; }  // pixels

 protected:
  void Start() override;
  void Update() override;

 private:
  bool HasParts();
  void Show(bool show);
  void Track();

  bool active_ = false;
  float joystickSize_ = 0;
  float halfJoystickSize_ = 0;
  float scaleFactor_ = 1;
  float stickMaxDistance_ = 0;
  Engine::vec3 joystickStartPos_{0};
  bool reportedMissing_ = false;
};

}  // namespace KeloUtilities
