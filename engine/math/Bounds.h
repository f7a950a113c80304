// An axis-aligned box given by its centre and half size (extents). Used for mesh and renderer bounds
// and collider tests. A plain value; an empty box has zero extents and sits at its centre.
#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace Engine {

struct Bounds {
  vec3 center{0};
  vec3 extents{0};

  Bounds() = default;
  Bounds(const vec3& centre, const vec3& size) : center(centre), extents(size * 0.5f) {}
  static Bounds MinMax(const vec3& min, const vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

  vec3 size() const { return extents * 2.0f; }
  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }
  // Corner `index`, 0 to 7: bit 0 set takes the high x, bit 1 the high y, bit 2 the high z.
  vec3 Corner(int index) const {
    return center + extents * vec3(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
  }
  bool Contains(const vec3& point) const;  // the faces count as inside
  void Encapsulate(const vec3& point);
  void Encapsulate(const Bounds& other);
  // The box that holds this one after `matrix` (a rotated box grows to stay axis-aligned).
  Bounds Transformed(const mat4& matrix) const;
  // The distance along the ray to where it enters the box (0 when it starts inside), if it does.
  std::optional<float> IntersectRay(const Ray& ray) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
