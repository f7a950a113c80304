// Base of the shapes that ray casts can hit. A collider takes part while it is enabled on an active
// object; the object's layer decides which layer masks see it. Colliders never move anything: they
// answer ray casts against their object's current pose.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider : public Component {
 public:
  // The nearest hit of `ray` (world space) no farther than `maxDistance`; fills `hit` except its collider.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  // The collider's box in world space.
  virtual Bounds bounds() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Hands a hit found in the object's own space back in world units.
  bool LocalHitToWorld(const Ray& worldRay, float maxDistance, const vec3& localPoint,
                       const vec3& localNormal, RaycastHit& hit) const;
};

}  // namespace Engine
