// One consumable as the store holds it: its data asset, its bar, its gain animation and icon pool, and
// the animator that plays its gains. Filled in the scene and owned by the consumables store, which must
// not add or remove records once it has been created (the animator's routines point at them).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "kit/casual/StoredAmount.h"
#include "kit/casual/consumables/ConsumableAnimator.h"
#include "kit/casual/consumables/ConsumableBar.h"
#include "kit/casual/consumables/ConsumableData.h"
#include "kit/casual/consumables/ConsumableIncreaseAnimationData.h"
#include "kit/casual/consumables/RectTransformPool.h"
#include "platform/UiElementGroup.h"

namespace KeloCasualGameKit {

class Consumable {
 public:
  Consumable() = default;
  // A copy (a cloned store) shares the designer's fields and gets an idle animator of its own.
  Consumable(const Consumable& other);
  Consumable& operator=(const Consumable& other);
  Consumable(Consumable&&) noexcept = default;
  Consumable& operator=(Consumable&&) noexcept = default;

  std::shared_ptr<const ConsumableData> Data;
  Engine::Ref<ConsumableBar> Bar;
  ConsumableIncreaseAnimationData DefaultIncreaseAnimationData;  // used when a gain passes none
  RectTransformPool AnimationUnitsPool;
  bool ReusePreviousUnits = false;                     // a gain during a flight takes over the flying icons
  Engine::Ref<UiElementGroup> OutOfUnitsUIEGOverride;  // none: the store's default group
  std::unique_ptr<ConsumableAnimator> Animator = std::make_unique<ConsumableAnimator>();

  // The stored amount, read from the key/value store every time; StartingValue when never stored. While
  // the file cannot be written the store answers with the amount it holds in memory, so a gain made
  // then is never read back as the old amount.
  float Units() const;
  // Writes the key/value store at once (held by the store until its file can take it).
  void SetUnits(float units) const;
  // "CONSUMABLE_coins_UNITS" for the id "coins".
  std::string UnitsKey() const;

 private:
  StoredAmount storedUnits;  // a copy reports a damaged amount afresh
};

}  // namespace KeloCasualGameKit
