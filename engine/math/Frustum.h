// The view volume of a camera as six inward-facing planes taken from its view-projection matrix, to
// tell whether a box can be seen at all before it is drawn. A plain value; conservative: a box that
// lies wholly behind none of the planes counts as seen, even when it only passes near a corner.
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace Engine {

struct Frustum {
  explicit Frustum(const mat4& viewProjection);

  bool Intersects(const Bounds& box) const;

  std::array<vec4, 6> planes;  // (normal, offset): a point p is inside where dot(normal, p) + offset >= 0
};

}  // namespace Engine
