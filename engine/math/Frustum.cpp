#include "engine/math/Frustum.h"

namespace Engine {

Frustum::Frustum(const mat4& viewProjection) {
  // A point is seen where -w <= x, y, z <= w in clip space; each bound is a plane in world space.
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[axis * 2] = rows[3] + rows[axis];
    planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const vec4& plane : planes) {
    const vec3 normal(plane);
    // The box's corner furthest along the normal, as a distance from the plane.
    const float reach = glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents) + plane.w;
    if (reach < 0) return false;
  }
  return true;
}

}  // namespace Engine
