/*
 * Supplies the easings and clipless sounds a gain starts with, before the scene overrides them;
 * the numeric defaults sit beside their fields in the header.
 */
#include "kit/casual/consumables/ConsumableIncreaseAnimationData.h"

#include <memory>

namespace KeloCasualGameKit {
namespace {

using KeloUtilities::EasingEquationsParameters;
using KeloUtilities::EasingType;
using KeloUtilities::MotionType;
using KeloUtilities::SFXAudioClip;

// No clip yet: the scene gives each kind of gain its own.
const SFXAudioClip kSingleUnitSound(nullptr, {0.5f, 0.6f}, {0.8f, 1.2f});
// Differs from the single icon's sound in the first range only, 0.8 to 1 against 0.5 to 0.6.
const SFXAudioClip kGroupSound(nullptr, {0.8f, 1.0f}, {0.8f, 1.2f});

}  // namespace

// Show, move and hide each copy the same constant, so the scene can replace one stage's sound
// without touching the other two.
ConsumableIncreaseAnimationData::ConsumableIncreaseAnimationData()
    : ShowEasingType(MotionType::EaseOutElastic,
                     EasingEquationsParameters(
                         std::make_shared<EasingEquationsParameters::EaseInOutElasticParameters>(0.4f))),
      MoveEasingType(MotionType::EaseInBack,
                     EasingEquationsParameters(
                         std::make_shared<EasingEquationsParameters::EaseInOutBackParameters>(0.9f))),
      HideEasingType(MotionType::EaseOut, EasingEquationsParameters()),
      SingleUnitShowAC(kSingleUnitSound),
      SingleUnitMoveAC(kSingleUnitSound),
      SingleUnitHideAC(kSingleUnitSound),
      GroupShowAC(kGroupSound),
      GroupMoveAC(kGroupSound),
      GroupHideAC(kGroupSound) {}

}  // namespace KeloCasualGameKit
