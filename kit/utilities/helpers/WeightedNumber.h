// One entry of a weight table for RandomWeighted: a number and the probability (0 to 1) of drawing it.
// A plain value, usually written inline by the caller.
#pragma once

namespace KeloUtilities {

struct WeightedNumber {
  WeightedNumber() = default;
  WeightedNumber(int number, float percentage) : number(number), percentage(percentage) {}

  int number = 0;
  float percentage = 0;
};

}  // namespace KeloUtilities
