// A box in its object's own space (centre and size, scaled and turned with the object) that ray
// casts hit. Used for things picked as a whole, such as the sticker on its paper.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  vec3 center{0};  // local units
  vec3 size{1};    // local units

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
};

}  // namespace Engine
