// Switches the camera that renders 3D preview models (pens, pets) into the UI: off once the scene
// starts, on while a screen shows such models. A scene singleton reached through Instance; it does not
// own the camera's object, which designers set.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ObjectToUIManager : public Engine::ComponentOf<ObjectToUIManager> {
 public:
  static inline Engine::Ref<ObjectToUIManager> Instance;

  Engine::Ref<Engine::GameObject> myCamera;  // the preview camera's object, designer-set

  void EnableCamera() { SetCameraActive(true); }
  void DisableCamera() { SetCameraActive(false); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetCameraActive(bool active);
};
