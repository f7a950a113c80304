/*
 * Works out angles, clamped steps and ping-pong waves from plain floats.
 */
#include "engine/math/MathHelpers.h"

#include <cmath>

namespace Engine {

float Angle(const vec3& from, const vec3& to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  const float period = 2 * length;
  const float phase = std::fmod(std::abs(t), period);
  // For length 2, t = 3 gives 2 - |3 - 2| = 1.
  return length - std::abs(phase - length);
}

}  // namespace Engine
