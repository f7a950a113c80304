#include "kit/casual/StoredAmount.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "kit/casual/consumables/ConsumableBar.h"

namespace KeloCasualGameKit {

float StoredAmount::GetFloat(const std::string& key, float startingValue) const {
  const Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
  const float stored = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (std::isfinite(stored)) return stored;
  // NaN is also what a key of another type reads as: only a present key is damage.
  if (!std::isnan(stored) || store.HasKey(key)) {
    ReportDamage(key, ConsumableBar::DefaultDecimalText(startingValue));
  }
  return startingValue;
}

int StoredAmount::GetInt(const std::string& key, int startingValue) const {
  const Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
  const int stored = store.GetInt(key, startingValue);
  if (stored != startingValue || !store.HasKey(key)) return stored;
  // A key of another type reads as whichever default is asked for; a stored int reads as itself.
  if (store.GetInt(key, startingValue ^ 1) != stored) ReportDamage(key, std::to_string(startingValue));
  return startingValue;
}

void StoredAmount::ReportDamage(const std::string& key, const std::string& startingValue) const {
  if (reportedDamage) return;
  reportedDamage = true;
  Engine::Log::Error("The saved amount under " + key + " is not a number: it reads as the starting value " +
                     startingValue + " until it is set again; delete the key to start afresh");
}

}  // namespace KeloCasualGameKit
