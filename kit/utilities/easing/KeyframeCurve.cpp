#include "kit/utilities/easing/KeyframeCurve.h"

#include <algorithm>

namespace KeloUtilities {
namespace {

bool Before(float time, const Keyframe& key) {
  return time < key.time;
}

}  // namespace

KeyframeCurve::KeyframeCurve() : KeyframeCurve(Linear(0, 0, 1, 1)) {}

KeyframeCurve::KeyframeCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

KeyframeCurve KeyframeCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
  return KeyframeCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

void KeyframeCurve::AddKey(const Keyframe& key) {
  // After any keys of the same time, so that a step keeps the order the keys were given in.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, Before);
  keys_.insert(at, key);
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (!(time < keys_.back().time)) return keys_.back().value;
  // The first key after `time`: at a step (two keys of one time) the later key wins.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, Before);
  return Segment(*(next - 1), *next, time);
}

float KeyframeCurve::Segment(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  if (span <= 0) return to.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace KeloUtilities
