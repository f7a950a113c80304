// Spins its object every frame about the object's own axes, for decorative turning models.
// Owned by its object; it only writes the object's rotation.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class AutoRotate : public Engine::ComponentOf<AutoRotate> {
 public:
  Engine::vec3 RotationDirection{0};  // degrees per second about the local x, y and z axes

 protected:
  void Update() override;
};
