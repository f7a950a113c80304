// The scene's side of one currency (same index as in the settings): the bar that shows it, the group
// shown when it runs short (optional) and the icons that fly to the bar. A plain record filled in the
// scene and held by the currency manager; it owns none of the objects it names.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "kit/casual/currency/KeloCurrencyBar.h"
#include "kit/casual/motion/PointToPointMotion.h"
#include "platform/UiElementGroup.h"

namespace KeloCasualGameKit {

class CurrencyReferences {
 public:
  Engine::Ref<KeloCurrencyBar> Bar;
  Engine::Ref<UiElementGroup> OutOfCurrencyUIEGOverride;  // none: a short currency shows nothing
  // At least the currency's UnitsMaxCount icons; icon k flies the k-th unit of every change.
  std::vector<Engine::Ref<PointToPointMotion>> AnimationIconsPool;
};

}  // namespace KeloCasualGameKit
