/*
 * Reads and writes one consumable's stored amount under a key built from its data asset's id, and
 * copies records. Without a data asset the id is empty and the starting value is 0.
 */
#include "kit/casual/consumables/Consumable.h"

#include "engine/store/KeyValueStore.h"

namespace KeloCasualGameKit {

// Animator and storedUnits are left out, so their default initialisers give the copy fresh ones.
Consumable::Consumable(const Consumable& other)
    : Data(other.Data),
      Bar(other.Bar),
      DefaultIncreaseAnimationData(other.DefaultIncreaseAnimationData),
      AnimationUnitsPool(other.AnimationUnitsPool),
      ReusePreviousUnits(other.ReusePreviousUnits),
      OutOfUnitsUIEGOverride(other.OutOfUnitsUIEGOverride) {}

Consumable& Consumable::operator=(const Consumable& other) {
  // Assigning from a temporary picks the move assignment, which hands over the temporary's new
  // animator.
  if (this != &other) *this = Consumable(other);
  return *this;
}

float Consumable::Units() const {
  return storedUnits.GetFloat(UnitsKey(), Data ? Data->StartingValue : 0);
}

void Consumable::SetUnits(float units) const {
  Engine::KeyValueStore::Current().SetFloat(UnitsKey(), units);
}

std::string Consumable::UnitsKey() const {
  return "CONSUMABLE_" + (Data ? Data->ID : std::string()) + "_UNITS";
}

}  // namespace KeloCasualGameKit
