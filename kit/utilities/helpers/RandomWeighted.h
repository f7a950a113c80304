// Weighted random picks of whole numbers: the numbers of a weight table get their probability, every
// other number of the range an equal share of what is left. Stateless; draws from the engine's seeded
// generator. Errors are logged and answered with -1.
#pragma once

#include <vector>

#include "kit/utilities/helpers/WeightedNumber.h"

namespace KeloUtilities {

class RandomWeighted {
 public:
  RandomWeighted() = delete;

  // A number in [min, max]; -1 when max < min or the table's weights add up to more than 1.001.
  static int PickRandom(int min, int max, const std::vector<WeightedNumber>& weightTable);
  // The same pick for a given uniform draw v in [0, 1].
  static int PickAt(int min, int max, const std::vector<WeightedNumber>& weightTable, float v);

 private:
  // With `given`, that draw; otherwise a fresh one, made only once the arguments are known to be good.
  static int Pick(int min, int max, const std::vector<WeightedNumber>& table, const float* given);
  static const WeightedNumber* Find(const std::vector<WeightedNumber>& table, int number);
  static bool CheckTable(int min, int max, const std::vector<WeightedNumber>& table, float& sum, int& listed);
};

}  // namespace KeloUtilities
