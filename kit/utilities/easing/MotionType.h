// The easing curves a designer can pick on a component, stored as a 32-bit value in scene data.
// The numbers are part of the saved scenes: never reorder or renumber them.
// Evaluated through MotionEquations::GetEaseFloat; values outside 0..13 ease to 0.
#pragma once

#include <cstdint>

namespace KeloUtilities {

enum class MotionType : int32_t {
  Custom = 0,
  Linear = 1,
  EaseIn = 2,
  EaseOut = 3,
  EaseInOut = 4,
  EaseInBack = 5,
  EaseOutBack = 6,
  EaseInOutBack = 7,
  EaseInElastic = 8,
  EaseOutElastic = 9,
  EaseInOutElastic = 10,
  EaseInBounce = 11,
  EaseOutBounce = 12,
  EaseInOutBounce = 13,
};

}  // namespace KeloUtilities
