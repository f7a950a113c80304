/*
 * Draws random values from a range and maps values back to fractions of it.
 */
#include "kit/utilities/easing/FloatRange.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace KeloUtilities {

float FloatRange::GetRandomValue() const {
  return Engine::Random::Range(Min, Max);
}

float FloatRange::GetNormalizedValue(float actualValue) const {
  if (Max == Min) return actualValue >= Min ? 1.0f : 0.0f;
  // Also works with Min above Max: 4 in the range 10 to 0 gives 0.6.
  return std::clamp((actualValue - Min) / (Max - Min), 0.0f, 1.0f);
}

}  // namespace KeloUtilities
