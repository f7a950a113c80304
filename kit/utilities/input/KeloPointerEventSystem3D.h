// Sends pointer-enter and pointer-exit calls to 3D objects under the pointer: every frame a ray from the
// camera through the pointer finds the objects hit, and their IKeloPointerEnter / IKeloPointerExit
// components hear when that changes. One or several objects at a time. It owns no object it tracks.
#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KeloUtilities {

class KeloPointerEventSystem3D : public Engine::ComponentOf<KeloPointerEventSystem3D> {
 public:
  bool detectMultipleObjects = true;
  int maxMultipleObjects = 2;  // hits per frame in multiple mode
  int detectableLayers = Engine::Physics::kAllLayers;
  Engine::Ref<Engine::Camera> cam;  // the main camera when left unset

  const std::vector<Engine::Ref<Engine::GameObject>>& curHoveredObjects() const { return curHoveredObjects_; }
  Engine::GameObject* curHoveredObject() const { return curHoveredObject_.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  static void Enter(Engine::GameObject* object);
  static void Exit(Engine::GameObject* object);
  void DetectSingle(const Engine::Ray& ray);
  void DetectMultiple(const Engine::Ray& ray);
  void ExitAllHovered();
  bool WasHitThisFrame(const Engine::GameObject* object) const;

  Engine::Ref<Engine::GameObject> curHoveredObject_;
  std::vector<Engine::Ref<Engine::GameObject>> curHoveredObjects_;
  std::vector<Engine::Ref<Engine::GameObject>> curRayHitList_;
  std::vector<Engine::RaycastHit> curRayHits_;  // kept between frames so that casting never allocates
};

}  // namespace KeloUtilities
