// A motion between two local scales (a pulsing highlight). The scale found on creation is the rest
// pose that GoToNormalState() restores. Steps clamp their progress, so overshooting curves stop at
// the end scales.
#pragma once

#include "engine/math/Math.h"
#include "kit/utilities/motion/ObjectMotion.h"

namespace KeloUtilities {

class ScaleToScaleMotion : public Engine::ComponentOf<ScaleToScaleMotion, ObjectMotion> {
 public:
  Engine::vec3 scaleA{1};
  Engine::vec3 scaleB{1};

  void ApplyMotion(float t, bool inverted) override;
  void GoToNormalState() override;
  const Engine::vec3& normalLocalScale() const { return normalLocalScale_; }

 protected:
  void Awake() override { RecordNormalState(); }

 private:
  void RecordNormalState();

  Engine::vec3 normalLocalScale_{1};
  bool initialized_ = false;
};

}  // namespace KeloUtilities
