#include "kit/utilities/motion/ObjectMotion.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloUtilities {

void ObjectMotion::OnEnable() {
  if (playOnEnable) Play();
}

void ObjectMotion::Play() {
  if (!isActiveAndEnabled()) return;
  Stop();
  motionEnum = StartRoutine(Cycles(firstCycleDelay.GetRandomValue()));
}

void ObjectMotion::Stop() {
  StopRoutine(motionEnum);
}

void ObjectMotion::ApplyMotion(float, bool) {}

// Cycle after cycle in one routine, so that motionEnum always names the running one.
Engine::Routine ObjectMotion::Cycles(float delay) {
  for (bool inverted = false;; inverted = wrapMode == WrapMode::PingPong ? !inverted : false) {
    co_await Yielders::GetWaitForSeconds(delay);
    // No step lands exactly on the end: the last one is that of the last frame before it.
    const float start = Engine::Time::time();
    for (float elapsed = 0; elapsed < cycleDuration; elapsed = Engine::Time::time() - start) {
      ApplyMotion(easingType.Ease(elapsed / cycleDuration), inverted);
      co_await Engine::NextFrame{};
    }
    if (wrapMode != WrapMode::PingPong && wrapMode != WrapMode::Loop) co_return;
    delay = newCyclesDelay.GetRandomValue();
  }
}

}  // namespace KeloUtilities
