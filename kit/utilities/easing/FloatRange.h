// A designer-set pair of floats, Min and Max, for random delays, volumes, pitches and limits.
// A plain value; nothing enforces Min <= Max, and the operations take the pair as it is.
#pragma once

namespace KeloUtilities {

struct FloatRange {
  FloatRange() = default;
  FloatRange(float min, float max) : Min(min), Max(max) {}

  // Uniform in [Min, Max], both ends included, from the engine's seeded generator.
  float GetRandomValue() const;
  bool IsInRange(float num) const { return Min <= num && num <= Max; }
  // Min + (Max - Min) * val, not clamped.
  float Evaluate(float val) const { return Min + (Max - Min) * val; }
  // Where actualValue lies between Min and Max, clamped to [0, 1]; with Min == Max, 1 from Min upwards
  // and 0 below it.
  float GetNormalizedValue(float actualValue) const;

  float Min = 0;
  float Max = 0;
};

}  // namespace KeloUtilities
