#include "kit/utilities/helpers/RandomWeighted.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace KeloUtilities {

int RandomWeighted::PickRandom(int min, int max, const std::vector<WeightedNumber>& weightTable) {
  return Pick(min, max, weightTable, nullptr);
}

int RandomWeighted::PickAt(int min, int max, const std::vector<WeightedNumber>& weightTable, float v) {
  return Pick(min, max, weightTable, &v);
}

int RandomWeighted::Pick(int min, int max, const std::vector<WeightedNumber>& table, const float* given) {
  if (max < min) {
    Engine::Log::Error("Minimum value is greater than maximum value!");
    return -1;
  }
  float sum = 0;
  int listed = 0;
  if (!CheckTable(min, max, table, sum, listed)) return -1;
  // The unlisted numbers are counted, not derived from the table's length, so that a table entry
  // outside the range cannot distort their shares.
  const int unlisted = (max - min + 1) - listed;
  const float share = unlisted > 0 ? (1 - sum) / static_cast<float>(unlisted) : 0;
  const float v = given ? *given : Engine::Random::Value();
  float total = 0;
  for (int candidate = min; candidate < max; ++candidate) {
    const WeightedNumber* entry = Find(table, candidate);
    total += entry ? entry->percentage : share;
    if (total >= v) return candidate;
  }
  return max;
}

const WeightedNumber* RandomWeighted::Find(const std::vector<WeightedNumber>& table, int number) {
  for (const WeightedNumber& entry : table) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

// Adds up the weights that take part (the first entry of each number inside the range); entries that
// cannot take part are reported, since they point at a mistake in the table.
bool RandomWeighted::CheckTable(int min, int max, const std::vector<WeightedNumber>& table, float& sum,
                                int& listed) {
  for (const WeightedNumber& entry : table) {
    if (entry.number < min || entry.number > max || Find(table, entry.number) != &entry) {
      Engine::Log::Warning("The weight table lists " + std::to_string(entry.number) +
                           " twice or outside the range; that entry is ignored (fix the table)");
      continue;
    }
    sum += entry.percentage;
    ++listed;
  }
  if (1 - sum < -0.001f) {
    Engine::Log::Error("The used weight table is greater than 1!");
    return false;
  }
  return true;
}

}  // namespace KeloUtilities
