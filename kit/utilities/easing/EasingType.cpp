/*
 * Leaves the choice of curve function to MotionEquations and only passes on the stored fields.
 */
#include "kit/utilities/easing/EasingType.h"

#include "kit/utilities/easing/MotionEquations.h"

namespace KeloUtilities {

float EasingType::Ease(float t) const {
  return MotionEquations::GetEaseFloat(t, Easing, Parameters);
}

}  // namespace KeloUtilities
