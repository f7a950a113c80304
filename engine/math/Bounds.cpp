/*
 * Grows, transforms and tests boxes, converting between centre and corners where that is simpler.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

bool Bounds::Contains(const vec3& point) const {
  const vec3 d = glm::abs(point - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

void Bounds::Encapsulate(const vec3& point) {
  *this = MinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = MinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const mat4& matrix) const {
  const vec3 c = vec3(matrix * vec4(center, 1));
  // Each world axis gets the absolute sum of the rotated half sizes.
  const glm::mat3 m(matrix);
  const vec3 e = glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
  Bounds result;
  result.center = c;
  result.extents = e;
  return result;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  // Starting at 0 rules out hits behind the origin: there leave turns negative and falls below
  // enter.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  const vec3 low = min(), high = max();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.origin[axis], d = ray.direction[axis];
    // A ray parallel to these two faces can only hit if it starts between them; dividing by d
    // would be meaningless.
    if (std::abs(d) < 1e-12f) {
      if (o < low[axis] || o > high[axis]) return std::nullopt;
      continue;
    }
    // With origin 0, direction -1 and faces at -4 and -2 this gives 4 and 2, so the swap puts the
    // nearer first.
    float t0 = (low[axis] - o) / d, t1 = (high[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace Engine
