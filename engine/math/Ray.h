// A half-line in world space: an origin and a unit direction. Built by the camera from a screen
// point and consumed by the physics ray casts. A plain value.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

struct Ray {
  vec3 origin{0};
  vec3 direction{0, 0, 1};  // unit length

  Ray() = default;
  // `direction` is normalised (a zero direction becomes +z).
  Ray(const vec3& from, const vec3& towards)
      : origin(from), direction(glm::dot(towards, towards) > 0 ? glm::normalize(towards) : kForward) {}

  vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
