// One designer-set curve choice: the curve and its parameters, as held by components that expose a
// single easing (object motions, for one). A plain value; evaluate it through Ease().
#pragma once

#include <utility>

#include "kit/utilities/easing/EasingEquationsParameters.h"
#include "kit/utilities/easing/MotionType.h"

namespace KeloUtilities {

struct EasingType {
  EasingType(MotionType easing, EasingEquationsParameters parameters)
      : Easing(easing), Parameters(std::move(parameters)) {}

  // MotionEquations::GetEaseFloat with this curve and its parameters.
  float Ease(float t) const;

  MotionType Easing = MotionType::EaseIn;
  EasingEquationsParameters Parameters;
};

}  // namespace KeloUtilities
