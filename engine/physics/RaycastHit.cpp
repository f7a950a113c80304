/*
 * Follows the collider reference to its object and transform, passing null along when there is no
 * collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace Engine {

GameObject* RaycastHit::gameObject() const {
  Collider* hit = collider.get();
  return hit ? &hit->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  GameObject* object = gameObject();
  return object ? &object->transform() : nullptr;
}

}  // namespace Engine
