// Keeps designer-chosen UI panels inside the device's safe area by anchoring them to it, once, when the
// canvas on the same object is created. Later changes of the safe area (a rotation) are not followed.
// Owned by the canvas's object; it only writes the panels' anchors.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KeloUtilities {

class SafeAreaManager : public Engine::ComponentOf<SafeAreaManager> {
 public:
  std::vector<Engine::Ref<Engine::RectTransform>> safeAreaTransforms;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace KeloUtilities
