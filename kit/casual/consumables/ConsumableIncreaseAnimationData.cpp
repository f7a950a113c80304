#include "kit/casual/consumables/ConsumableIncreaseAnimationData.h"

#include <memory>

namespace KeloCasualGameKit {
namespace {

using KeloUtilities::EasingEquationsParameters;
using KeloUtilities::EasingType;
using KeloUtilities::MotionType;
}  // namespace

ConsumableIncreaseAnimationData::ConsumableIncreaseAnimationData()
    : ShowEasingType(MotionType::EaseOutElastic,
                     EasingEquationsParameters(
                         std::make_shared<EasingEquationsParameters::EaseInOutElasticParameters>(0.4f))),
      MoveEasingType(MotionType::EaseInBack,
                     EasingEquationsParameters(
                         std::make_shared<EasingEquationsParameters::EaseInOutBackParameters>(0.9f))),
      HideEasingType(MotionType::EaseOut, EasingEquationsParameters()) {}

}  // namespace KeloCasualGameKit
