// What a ray cast hit: the point, the surface normal, the distance along the ray and, on a mesh
// collider, the triangle and the texture coordinate interpolated at the point. A plain value; the
// collider is held through a safe reference, so a kept hit never dangles.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  vec2 textureCoord{0};    // mesh colliders only
  int triangleIndex = -1;  // mesh colliders only
  Ref<Collider> collider;

  // The object of the collider hit; none for an empty hit or once it is destroyed.
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace Engine
