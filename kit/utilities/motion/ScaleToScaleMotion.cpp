/*
 * Sets the object's local scale between two ends at each step, swapping the ends for an inverted
 * cycle.
 */
#include "kit/utilities/motion/ScaleToScaleMotion.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace KeloUtilities {

void ScaleToScaleMotion::ApplyMotion(float t, bool inverted) {
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  transform().localScale = inverted ? glm::mix(scaleB, scaleA, clamped) : glm::mix(scaleA, scaleB, clamped);
}

void ScaleToScaleMotion::GoToNormalState() {
  // If Awake has not run yet, this records the current scale first, so the default of 1 is not
  // applied instead.
  RecordNormalState();
  transform().localScale = normalLocalScale_;
}

void ScaleToScaleMotion::RecordNormalState() {
  if (initialized_) return;
  normalLocalScale_ = transform().localScale;
  initialized_ = true;
}

}  // namespace KeloUtilities
