// An amount that the casual kit keeps under one key of the key/value store (a consumable's units, a
// currency's value): read from the store every time, the starting value while the key is absent. A
// damaged value (another type, not a finite number) reads as the starting value too, with one error
// per run, and stays in the store until the game sets the amount again. Owned by the record it counts.
#pragma once

#include <string>

namespace KeloCasualGameKit {

class StoredAmount {
 public:
  // The float under `key`, or `startingValue` when it is absent or damaged.
  float GetFloat(const std::string& key, float startingValue) const;
  // The int under `key`, or `startingValue` when it is absent or damaged.
  int GetInt(const std::string& key, int startingValue) const;

 private:
  void ReportDamage(const std::string& key, const std::string& startingValue) const;

  mutable bool reportedDamage = false;
};

}  // namespace KeloCasualGameKit
