#include "kit/casual/consumables/Consumable.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace KeloCasualGameKit {

Consumable::Consumable(const Consumable& other)
    : Data(other.Data),
      Bar(other.Bar),
      DefaultIncreaseAnimationData(other.DefaultIncreaseAnimationData),
      AnimationUnitsPool(other.AnimationUnitsPool),
      ReusePreviousUnits(other.ReusePreviousUnits),
      OutOfUnitsUIEGOverride(other.OutOfUnitsUIEGOverride) {}

Consumable& Consumable::operator=(const Consumable& other) {
  if (this != &other) *this = Consumable(other);
  return *this;
}

float Consumable::Units() const {
  const float startingValue = Data ? Data->StartingValue : 0;
  Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
  const std::string key = UnitsKey();
  const float stored = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (std::isfinite(stored)) return stored;
  // Absent reads as the starting value; a damaged value (not a number, or not a float) does too.
  if (!std::isnan(stored) || store.HasKey(key)) ReportDamagedUnits(key, startingValue);
  return startingValue;
}

void Consumable::ReportDamagedUnits(const std::string& key, float startingValue) const {
  if (reportedDamagedUnits) return;
  reportedDamagedUnits = true;
  Engine::Log::Error("The saved amount under " + key + " is not a number: it reads as the starting value " +
                     ConsumableBar::DefaultDecimalText(startingValue) +
                     " until it is set again; delete the key to start afresh");
}

void Consumable::SetUnits(float units) const {
  Engine::KeyValueStore::Current().SetFloat(UnitsKey(), units);
}

std::string Consumable::UnitsKey() const {
  return "CONSUMABLE_" + (Data ? Data->ID : std::string()) + "_UNITS";
}

}  // namespace KeloCasualGameKit
