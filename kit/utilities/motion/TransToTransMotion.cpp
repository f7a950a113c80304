/*
 * Blends the object's pose between two markers at each step; without both markers, steps leave it
 * untouched.
 */
#include "kit/utilities/motion/TransToTransMotion.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace KeloUtilities {

void TransToTransMotion::OnEnable() {
  // Placed even when playOnEnable is off, and before Play, so the object waits out the first delay
  // at pointA.
  if (HasMarkers()) transform().SetPosition(pointA->transform().position());
  if (playOnEnable) Play();
}

void TransToTransMotion::ApplyMotion(float t, bool inverted) {
  if (!HasMarkers()) return;
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  // Swapping the ends reverses the cycle while t still grows: inverted at 0.25, the object is a
  // quarter of the way from pointB to pointA.
  const Engine::Transform& from = (inverted ? pointB : pointA)->transform();
  const Engine::Transform& to = (inverted ? pointA : pointB)->transform();
  Engine::Transform& self = transform();
  if (controlPosition) self.SetPosition(glm::mix(from.position(), to.position(), clamped));
  if (controlScale) self.localScale = glm::mix(from.localScale, to.localScale, clamped);
  if (controlRotation) self.SetRotation(glm::slerp(from.rotation(), to.rotation(), clamped));
}

bool TransToTransMotion::HasMarkers() {
  if (pointA && pointB) return true;
  if (reportedMissing_) return false;
  reportedMissing_ = true;
  Engine::Log::Error("TransToTransMotion on '" + gameObject().name +
                     "' needs both markers; set pointA and pointB to the objects it moves between");
  return false;
}

}  // namespace KeloUtilities
