// A decorative motion that designers attach to an object: eased cycles, repeated by the wrap mode with a
// random pause before each. This base runs the cycles; subclasses say what a cycle does to the object.
// Owned by its object; it runs only while the object is active, and Stop() leaves the object as it is.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "kit/utilities/easing/EasingType.h"
#include "kit/utilities/easing/FloatRange.h"
#include "kit/utilities/motion/WrapMode.h"

namespace KeloUtilities {

class ObjectMotion : public Engine::ComponentOf<ObjectMotion> {
 public:
  bool playOnEnable = true;
  WrapMode wrapMode = WrapMode::PingPong;
  EasingType easingType{MotionType::EaseInOut, EasingEquationsParameters()};
  float cycleDuration = 0.5f;  // seconds
  FloatRange firstCycleDelay;  // seconds before the first cycle
  FloatRange newCyclesDelay;   // seconds before every later cycle

  // Starts from the first cycle, unless the object is inactive in the hierarchy (or this is disabled).
  void Play();
  // Stops the running cycle; the object stays where the last step put it.
  void Stop();
  void SetPlayOnEnable(bool active) { playOnEnable = active; }
  // One step of a cycle: t is the eased progress, inverted when a ping-pong cycle runs backwards.
  virtual void ApplyMotion(float t, bool inverted);
  // Puts the object in its rest pose.
  virtual void GoToNormalState() {}

 protected:
  void OnEnable() override;
  Engine::RoutineHandle motionEnum;

 private:
  Engine::Routine Cycles(float delay);
};

}  // namespace KeloUtilities
