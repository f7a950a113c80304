// Plays the animations of one consumable (its gains); one per consumable record, created with it.
// It decides whether a new gain takes over the icons still flying; the animation does the rest.
#pragma once

#include "kit/casual/consumables/ConsumableIncreaseAnimation.h"

namespace KeloCasualGameKit {

class ConsumableAnimator {
 public:
  // `player` runs the routines (the consumables store).
  void Initialize(Engine::Component* player, KeloUtilities::SFXPlayer* sfxPlayer);
  // Starts the gain of `unitDifference` units and returns at once; with `reuseUnits`, icons still
  // flying from an earlier gain are taken over instead of flying on beside the new ones.
  void PlayIncrease(const ConsumableIncreaseAnimationData& animationData, Consumable& consumable,
                    float unitDifference, bool reuseUnits);

  ConsumableIncreaseAnimation increaseAnimation;
};

}  // namespace KeloCasualGameKit
