#include "game/rewards/Upgrade.h"

#include <utility>

#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"

using KeloUtilities::CompactCouroutines;
using KeloUtilities::MotionEquations;

void Upgrade::Show(bool immediate, std::function<void()> onFinishedShowing) {
  gameObject().SetActive(true);
  if (!immediate) return StartShowing(std::move(onFinishedShowing));
  if (onFinishedShowing) onFinishedShowing();
}

// The parts start invisible (the curve's first value is exactly 0), overshoot their size on the way
// and end exactly at it (its last value is exactly 1).
void Upgrade::StartShowing(std::function<void()> onFinishedShowing) {
  restScales.clear();
  for (const auto& part : parts) restScales.push_back(part ? part->transform().localScale : Engine::vec3(1));
  for (const auto& particles : particleSystems) {
    if (particles) particles->Play();
  }
  StopRoutine(showingEnum);
  showingEnum = StartRoutine(CompactCouroutines::CompactRoutine(
      0, showDuration, [this](float t) { ScaleParts(MotionEquations::EaseOutElastic(t, kElasticMagnitude)); },
      {}, std::move(onFinishedShowing)));
}

// Unclamped: an overshooting curve grows the parts past their rest size for a moment.
void Upgrade::ScaleParts(float grown) {
  for (size_t i = 0; i < parts.size() && i < restScales.size(); ++i) {
    if (parts[i]) parts[i]->transform().localScale = restScales[i] * grown;
  }
}
