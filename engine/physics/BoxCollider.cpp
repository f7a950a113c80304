#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The outward normal of the box face that `point` (box space) lies on.
vec3 FaceNormal(const vec3& point, const Bounds& box) {
  const vec3 offset = (point - box.center) / glm::max(box.extents, vec3(1e-6f));
  int axis = 0;
  for (int i = 1; i < 3; ++i) {
    if (std::abs(offset[i]) > std::abs(offset[axis])) axis = i;
  }
  vec3 normal(0);
  normal[axis] = offset[axis] < 0 ? -1.0f : 1.0f;
  return normal;
}

}  // namespace

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Bounds box(center, glm::abs(size));
  // In the box's own space, with the direction left unnormalised so that distances stay world units.
  const mat4 toLocal = transform().worldToLocalMatrix();
  Ray local;
  local.origin = vec3(toLocal * vec4(ray.origin, 1));
  local.direction = vec3(toLocal * vec4(ray.direction, 0));
  // A ray that starts inside enters no face, and so hits nothing.
  if (box.Contains(local.origin)) return false;
  const auto enter = box.IntersectRay(local);
  if (!enter) return false;
  const vec3 localPoint = local.GetPoint(*enter);
  if (!LocalHitToWorld(ray, maxDistance, localPoint, FaceNormal(localPoint, box), hit)) return false;
  hit.textureCoord = vec2(0);
  hit.triangleIndex = -1;
  return true;
}

Bounds BoxCollider::bounds() const {
  return Bounds(center, glm::abs(size)).Transformed(transform().localToWorldMatrix());
}

}  // namespace Engine
