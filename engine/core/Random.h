// The engine's one random generator, seeded once per run (`--seed N`) so that a whole run repeats.
// Its own distributions, not the standard library's, so that every platform draws the same numbers.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A uniform float in [0, 1].
  static float Value();
  static uint64_t NextBits();
  // A number made from `value` alone, leaving the generator as it is: for choices outside the game
  // (self-play), which must not change the game's own draws, or a replay without them would diverge.
  static uint64_t Mix(uint64_t value);
};

}  // namespace Engine
