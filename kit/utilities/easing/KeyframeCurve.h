// A keyframed float curve that designers draw for the Custom easing: cubic Hermite segments between
// keys, held flat before the first and after the last key. A plain value owned by whoever holds it;
// evaluating it never allocates, so it is safe in per-frame animation code.
#pragma once

#include <initializer_list>
#include <vector>

namespace KeloUtilities {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class KeyframeCurve {
 public:
  // The straight line from (0, 0) to (1, 1).
  KeyframeCurve();
  // Keys in any order; they are kept sorted by time.
  KeyframeCurve(std::initializer_list<Keyframe> keys);
  static KeyframeCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // The curve's value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  static float Segment(const Keyframe& from, const Keyframe& to, float time);

  std::vector<Keyframe> keys_;
};

}  // namespace KeloUtilities
