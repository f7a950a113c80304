/*
 * Builds quaternions from angles or directions and reads Euler angles back through the rotation
 * matrix.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Engine {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to stay in
  // range.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

quat AngleAxis(float degrees, const vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

quat Euler(const vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

vec3 EulerAngles(const quat& rotation) {
  const mat4 m = glm::mat4_cast(glm::normalize(rotation));
  // m = Ry * Rx * Rz: row 1 of column 2 holds -sin(x).
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near a pitch of 90 degrees either way, y and z turn about the same axis, so z is set to 0
    // and y carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

quat LookRotation(const vec3& forward, const vec3& up) {
  const vec3 f = glm::normalize(forward);
  vec3 r = glm::cross(up, f);
  // When up is parallel to forward the cross product vanishes, so another axis stands in for it.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.999f ? kUp : kRight, f);
  r = glm::normalize(r);
  const vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace Engine
