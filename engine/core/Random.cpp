/*
 * Keeps one four-word state that Seed fills and NextBits advances. Value and both Range functions
 * draw from it, so an added or removed draw changes every later number of a run.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

// splitmix64 seeds xoshiro256**; both are small, fast and identical everywhere.
uint64_t state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances `seed` through its reference, so each word comes from a different step.
  for (uint64_t& word : state) word = SplitMix(seed);
}

uint64_t Random::NextBits() {
  const uint64_t result = Rotl(state[1] * 5, 7) * 9;
  const uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

uint64_t Random::Mix(uint64_t value) {
  // Works on the by-value parameter, so `state` is untouched.
  return SplitMix(value);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range draws nothing.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the span of two ints can exceed an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::Value() {
  // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, gives exactly 1.
  return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
