// A motion between two marker objects: position, local scale and rotation each follow the markers
// when their control flag is set. Markers are read at every step, so moving markers are followed.
// Steps clamp their progress. It never moves the markers themselves.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/motion/ObjectMotion.h"

namespace KeloUtilities {

class TransToTransMotion : public Engine::ComponentOf<TransToTransMotion, ObjectMotion> {
 public:
  Engine::Ref<Engine::GameObject> pointA;
  Engine::Ref<Engine::GameObject> pointB;
  bool controlPosition = true;
  bool controlScale = true;
  bool controlRotation = true;

  void ApplyMotion(float t, bool inverted) override;

 protected:
  // Puts the object at pointA before starting.
  void OnEnable() override;

 private:
  // Reports missing markers once, not at every step.
  bool HasMarkers();

  bool reportedMissing_ = false;
};

}  // namespace KeloUtilities
