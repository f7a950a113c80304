// How one kind of gain (the level reward, the multiplied reward) shows its icons: how many, where they
// burst, how they pop up, fly to the bar and vanish, and the sounds they make. A plain record copied
// into each gain when it starts, so changing it never disturbs icons already flying.
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "kit/utilities/easing/EasingType.h"
#include "kit/utilities/sound/SFXAudioClip.h"

namespace KeloCasualGameKit {

class ConsumableIncreaseAnimationData {
 public:
  enum class HideStartBehaviour {
    AfterSelfShow = 0,  // each icon leaves after its own pop-up
    AfterAllShow = 1,   // icons leave one by one once the last has popped up
  };

  ConsumableIncreaseAnimationData();

  int VisualsPer100Units = 10;
  int MinimumVisualUnits = 1;
  int MaximumVisualUnits = 0;                              // 0 or less: no limit
  float ShowingAnimationStartDelay = 0;                    // seconds before the first icon shows
  std::optional<Engine::vec2> ShowingUnitsCustomPosition;  // screen pixels; none: the canvas's centre
  float ShowingSignleUnitDuration = 0.75f;                 // seconds of one icon's pop-up
  float ShowingUnitsInterval = 0.07f;                      // seconds between consecutive pop-ups
  float ShowingUnitsRadiusPercentage = 0.2f;  // burst radius, a fraction of half the canvas's smaller side
  KeloUtilities::EasingType ShowEasingType;
  HideStartBehaviour UnitsHideStartBehaviour = HideStartBehaviour::AfterSelfShow;
  float HidingUnitsDelay = 0;                // seconds of pause before an icon leaves
  float HidingUnitsInterval = 0.07f;         // seconds between consecutive departures, with AfterAllShow
  bool MoveToBar = true;                     // false: icons vanish where they popped up
  float HidingUnitsMovementDuration = 0.5f;  // seconds of the flight
  float HidingSignleUnitDuration = 0;        // seconds of the shrink at the end
  KeloUtilities::EasingType MoveEasingType;
  KeloUtilities::EasingType HideEasingType;
  Engine::Color BarInreasingColor{0.992f, 0.843f, 0.023f, 1};  // the bar label's tint while icons arrive
  Engine::vec3 BarUnitIconIncreaseScale{1.2f};                 // the bar icon's peak scale in a pulse
  // Each sounding icon's sounds at its pop-up, its take-off and its end (none without a clip).
  KeloUtilities::SFXAudioClip SingleUnitShowAC, SingleUnitMoveAC, SingleUnitHideAC;
  int SingleUnitSoundSkips = 1;  // quiet icons between two that sound: 1 sounds icons 0, 2, 4, ...
  // The whole group's sounds, played with its first icon's.
  KeloUtilities::SFXAudioClip GroupShowAC, GroupMoveAC, GroupHideAC;
};

}  // namespace KeloCasualGameKit
