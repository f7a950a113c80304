// The easing curves of every timed movement: pure functions from a linear progress t to an eased value.
// Single-precision arithmetic throughout; t is meant to be in [0, 1] but is neither clamped nor checked.
// Stateless and allocation-free, so they may run many times per frame.
#pragma once

#include <cstdint>

#include "kit/utilities/easing/EasingEquationsParameters.h"
#include "kit/utilities/easing/KeyframeCurve.h"
#include "kit/utilities/easing/MotionType.h"

namespace KeloUtilities {

class MotionEquations {
 public:
  MotionEquations() = delete;

  static float Custom(float t, const KeyframeCurve& curve) { return curve.Evaluate(t); }
  static float Linear(float t) { return t; }

  // `power` is an integer exponent.
  static float EaseIn(float t, int32_t power = 2);
  static float EaseOut(float t, int32_t power = 2);
  static float EaseInOut(float t, int32_t power = 2);

  // `magnitude` is the overshoot; the curves leave [0, 1] between the ends.
  static float EaseInBack(float t, float magnitude = 1.7f);
  static float EaseOutBack(float t, float magnitude = 1.7f);
  static float EaseInOutBack(float t, float magnitude = 1.7f);

  // The oscillation period is 1 - magnitude; t of exactly 0 or 1 is returned unchanged, and a
  // magnitude of 1 (no period left) eases linearly.
  static float EaseInElastic(float t, float magnitude = 0.7f);
  static float EaseOutElastic(float t, float magnitude = 0.7f);
  static float EaseInOutElastic(float t, float magnitude = 0.7f);

  static float EaseInBounce(float t);
  static float EaseOutBounce(float t);
  static float EaseInOutBounce(float t);

  // The curve named by `type`, with its parameter taken from `p`; 0 for a type outside 0..13.
  static float GetEaseFloat(float t, MotionType type, const EasingEquationsParameters& p);
};

}  // namespace KeloUtilities
