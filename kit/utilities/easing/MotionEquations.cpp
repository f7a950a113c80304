/*
 * Evaluates easing curves that map progress t from 0 to 1 onto an eased fraction. GetEaseFloat
 * picks the function by type and feeds it the matching parameter from the record, while code with
 * fixed settings can call a function directly. The in-out curves join an in half and an out half
 * at 0.5. The functions here do not clamp t, and the back and elastic curves can leave the 0 to 1
 * range on the way.
 */
#include "kit/utilities/easing/MotionEquations.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace KeloUtilities {
namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
// 2.75 squared, so the first bounce arc reaches 1 at t = 1 / 2.75.
constexpr float kBounceFactor = 7.5625f;

float Power(float base, int32_t exponent) {
  return std::pow(base, static_cast<float>(exponent));
}

// The period of the elastic curves and their phase offset, p / (2 pi) * (pi / 2).
struct Elastic {
  // The offset is a quarter period, which makes Wave(0) = -1; the in curve thus arrives at 1 and
  // the out curve starts from 0. Magnitude 0.5 gives period 0.5 and offset 0.125.
  explicit Elastic(float magnitude) : period(1 - magnitude), offset(period / kTwoPi * kHalfPi) {}
  // The ends are exact; a period of 0 (magnitude 1) has no wave left, and eases linearly.
  static bool Passes(float t, const Elastic& elastic) { return t == 0 || t == 1 || elastic.period == 0; }
  float Wave(float u) const { return std::sin((u - offset) * kTwoPi / period); }
  float period;
  float offset;
};

// A record missing from hand-built parameters is reported once and eased with its default value.
template <class T>
const T& SubRecord(const std::shared_ptr<T>& record, const char* name) {
  static const T fallback{};
  if (record) return *record;
  // There is one flag per record type, so a missing family is reported a single time however many
  // objects lack it.
  static bool reported = false;
  if (!reported) {
    Engine::Log::Error(std::string("EasingEquationsParameters has no ") + name +
                       " record; easing with its default (keep every sub-record set)");
    reported = true;
  }
  return fallback;
}

}  // namespace

float MotionEquations::EaseIn(float t, int32_t power) {
  return Power(t, power);
}

float MotionEquations::EaseOut(float t, int32_t power) {
  // The absolute value makes odd powers end at 1 just as even ones do.
  return 1 - std::abs(Power(t - 1, power));
}

// Power 2 gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
float MotionEquations::EaseInOut(float t, int32_t power) {
  if (t < 0.5f) return EaseIn(2 * t, power) * 0.5f;
  return EaseOut(2 * t - 1, power) * 0.5f + 0.5f;
}

// Dips below 0 before rising: with magnitude 1.5 it is lowest at t = 0.4, where 0.16 * (1 - 1.5) =
// -0.08. EaseOutBack mirrors this and peaks at 1.08 at t = 0.6.
float MotionEquations::EaseInBack(float t, float magnitude) {
  return t * t * ((magnitude + 1) * t - magnitude);
}

float MotionEquations::EaseOutBack(float t, float magnitude) {
  const float u = t - 1;
  return u * u * ((magnitude + 1) * u + magnitude) + 1;
}

float MotionEquations::EaseInOutBack(float t, float magnitude) {
  const float s = magnitude * 1.525f;
  const float u = 2 * t;
  // Whatever s is, both halves give 0.5 at t = 0.5, because s cancels out at u = 1 and at v = -1.
  if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
  const float v = u - 2;
  return 0.5f * (v * v * ((s + 1) * v + s) + 2);
}

float MotionEquations::EaseInElastic(float t, float magnitude) {
  const Elastic elastic(magnitude);
  if (Elastic::Passes(t, elastic)) return t;
  const float u = t - 1;
  return -(std::exp2(10 * u) * elastic.Wave(u));
}

float MotionEquations::EaseOutElastic(float t, float magnitude) {
  const Elastic elastic(magnitude);
  if (Elastic::Passes(t, elastic)) return t;
  return std::exp2(-10 * t) * elastic.Wave(t) + 1;
}

float MotionEquations::EaseInOutElastic(float t, float magnitude) {
  const Elastic elastic(magnitude);
  if (Elastic::Passes(t, elastic)) return t;
  const float u = 2 * t - 1;
  if (2 * t < 1) return -0.5f * (std::exp2(10 * u) * elastic.Wave(u));
  return std::exp2(-10 * u) * elastic.Wave(u) * 0.5f + 1;
}

float MotionEquations::EaseOutBounce(float t) {
  // Breakpoints 1/2.75, 2/2.75 and 2.5/2.75. The third arc tops out at 0.937, just short of 1.
  if (t < 0.36363637f) return kBounceFactor * t * t;
  if (t < 0.72727275f) {
    const float u = t - 0.54545456f;
    return kBounceFactor * u * u + 0.75f;
  }
  if (t < 0.90909094f) {
    const float u = t - 0.8181818f;
    return kBounceFactor * u * u + 0.937f;
  }
  // The last arc ends on 1: at t = 1, u is 0.04545 and the square term 0.015625, which completes
  // 0.984375.
  const float u = t - 0.95454544f;
  return kBounceFactor * u * u + 0.984375f;
}

float MotionEquations::EaseInBounce(float t) {
  return 1 - EaseOutBounce(1 - t);
}

float MotionEquations::EaseInOutBounce(float t) {
  // At t = 0.25 EaseOutBounce(0.5) is 0.765625, so the result is 0.234375 * 0.5 = 0.117.
  if (t < 0.5f) return (1 - EaseOutBounce(1 - 2 * t)) * 0.5f;
  return EaseOutBounce(2 * t - 1) * 0.5f + 0.5f;
}

float MotionEquations::GetEaseFloat(float t, MotionType type, const EasingEquationsParameters& p) {
  switch (type) {
    case MotionType::Custom:
      return Custom(t, SubRecord(p.Custom, "Custom").Curve);
    case MotionType::Linear:
      return Linear(t);
    case MotionType::EaseIn:
      return EaseIn(t, SubRecord(p.EaseInOut, "EaseInOut").EasingPower);
    case MotionType::EaseOut:
      return EaseOut(t, SubRecord(p.EaseInOut, "EaseInOut").EasingPower);
    case MotionType::EaseInOut:
      return EaseInOut(t, SubRecord(p.EaseInOut, "EaseInOut").EasingPower);
    case MotionType::EaseInBack:
      return EaseInBack(t, SubRecord(p.EaseInOutBack, "EaseInOutBack").BackPower);
    case MotionType::EaseOutBack:
      return EaseOutBack(t, SubRecord(p.EaseInOutBack, "EaseInOutBack").BackPower);
    case MotionType::EaseInOutBack:
      return EaseInOutBack(t, SubRecord(p.EaseInOutBack, "EaseInOutBack").BackPower);
    case MotionType::EaseInElastic:
      return EaseInElastic(t, SubRecord(p.EaseInOutElastic, "EaseInOutElastic").ElasticityPower);
    case MotionType::EaseOutElastic:
      return EaseOutElastic(t, SubRecord(p.EaseInOutElastic, "EaseInOutElastic").ElasticityPower);
    case MotionType::EaseInOutElastic:
      return EaseInOutElastic(t, SubRecord(p.EaseInOutElastic, "EaseInOutElastic").ElasticityPower);
    case MotionType::EaseInBounce:
      return EaseInBounce(t);
    case MotionType::EaseOutBounce:
      return EaseOutBounce(t);
    case MotionType::EaseInOutBounce:
      return EaseInOutBounce(t);
  }
  // Reached only when type holds a value that none of the cases names.
  return 0;
}

}  // namespace KeloUtilities
