/*
 * Keeps the list that Physics casts against in step with each collider's enabled state, and
 * converts hits from object space to world space for the derived shapes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Collider::OnEnable() {
  Physics::Register(this);
}

void Collider::OnDisable() {
  Physics::Unregister(this);
}

bool Collider::LocalHitToWorld(const Ray& worldRay, float maxDistance, const vec3& localPoint,
                               const vec3& localNormal, RaycastHit& hit) const {
  const mat4 toWorld = transform().localToWorldMatrix();
  const vec3 point = vec3(toWorld * vec4(localPoint, 1));
  // Measures world units only because the ray's direction has unit length.
  const float distance = glm::dot(point - worldRay.origin, worldRay.direction);
  if (distance < 0 || distance > maxDistance) return false;
  // Normals turn with the inverse transpose, so that a squashed object keeps them perpendicular.
  vec3 normal = glm::transpose(glm::inverse(glm::mat3(toWorld))) * localNormal;
  // A zero or NaN normal fails the comparison and is replaced by one facing back along the ray.
  normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : -worldRay.direction;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  return true;
}

}  // namespace Engine
