/*
 * Passes each gain to the increase animation, first taking the flying icons from the running gain
 * when reuse is asked for and icons are still in flight.
 */
#include "kit/casual/consumables/ConsumableAnimator.h"

#include <utility>

namespace KeloCasualGameKit {

void ConsumableAnimator::Initialize(Engine::Component* player, KeloUtilities::SFXPlayer* sfxPlayer) {
  increaseAnimation.Initialize(player, sfxPlayer);
}

void ConsumableAnimator::PlayIncrease(const ConsumableIncreaseAnimationData& animationData,
                                      Consumable& consumable, float unitDifference, bool reuseUnits) {
  std::vector<Engine::RectTransform*> taken;
  if (increaseAnimation.IsUnitAnimationPlaying() && reuseUnits) {
    taken = increaseAnimation.GetAndClearHeldVisualUnits();
    // A main routine left running would release its icons to the pool while the new gain is using
    // them.
    increaseAnimation.StopMainRoutine();
    increaseAnimation.StopUnitAnimations();
  }
  increaseAnimation.Play(animationData, consumable, unitDifference, std::move(taken));
}

}  // namespace KeloCasualGameKit
