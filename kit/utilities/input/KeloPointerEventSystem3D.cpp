/*
 * Casts a ray from the camera through the pointer each frame and compares the objects it hits with
 * those hovered before, calling enter and exit receivers on the differences. One mode follows a
 * single hit, the other a list of hits up to a limit. Each mode keeps its own hover state between
 * frames, so an object that stays under the pointer is not told again.
 */
#include "kit/utilities/input/KeloPointerEventSystem3D.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "kit/utilities/input/IKeloPointerEnter.h"
#include "kit/utilities/input/IKeloPointerExit.h"

namespace KeloUtilities {

void KeloPointerEventSystem3D::Start() {
  // A camera that was set beforehand is kept; with none found either way, Update does nothing.
  if (!cam) cam = Engine::Camera::main();
}

void KeloPointerEventSystem3D::Update() {
  if (!cam) return;
  const Engine::Ray ray = cam->ScreenPointToRay(Engine::Input::pointerPosition());
  if (detectMultipleObjects) {
    DetectMultiple(ray);
  } else {
    DetectSingle(ray);
  }
}

void KeloPointerEventSystem3D::DetectSingle(const Engine::Ray& ray) {
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(ray, hit, Engine::Physics::kInfinity, detectableLayers)) {
    if (curHoveredObject_) Exit(curHoveredObject_.get());
    curHoveredObject_ = nullptr;
    return;
  }
  Engine::GameObject* object = hit.gameObject();
  // The same object as last frame is neither entered nor left.
  if (object == curHoveredObject_.get()) return;
  // The old object hears its exit before the new one hears its enter, so the two never overlap in
  // this mode.
  if (curHoveredObject_) Exit(curHoveredObject_.get());
  Enter(object);
  curHoveredObject_ = object;
}

void KeloPointerEventSystem3D::DetectMultiple(const Engine::Ray& ray) {
  // The buffer's length caps the hits taken per frame. A negative limit is raised to 0, since the
  // cast to size_t would turn it into a huge size.
  curRayHits_.resize(static_cast<size_t>(std::max(maxMultipleObjects, 0)));
  curRayHitList_.clear();
  const int count =
      Engine::Physics::RaycastNonAlloc(ray, curRayHits_, Engine::Physics::kInfinity, detectableLayers);
  if (count == 0) return ExitAllHovered();
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* object = curRayHits_[static_cast<size_t>(i)].gameObject();
    if (!object) continue;
    curRayHitList_.emplace_back(object);
    if (std::find(curHoveredObjects_.begin(), curHoveredObjects_.end(), object) != curHoveredObjects_.end())
      continue;
    Enter(object);
    // Added right after its enter call, so an object hit twice by one ray, for instance through
    // two colliders, is entered only once.
    curHoveredObjects_.emplace_back(object);
  }
  // In order: every hovered object that the ray no longer touches hears its exit, then leaves the list.
  std::erase_if(curHoveredObjects_, [this](const Engine::Ref<Engine::GameObject>& hovered) {
    // A reference that yields null counts as not hit: Exit ignores it and the entry is dropped.
    if (WasHitThisFrame(hovered.get())) return false;
    Exit(hovered.get());
    return true;
  });
}

void KeloPointerEventSystem3D::ExitAllHovered() {
  for (const auto& hovered : curHoveredObjects_) Exit(hovered.get());
  curHoveredObjects_.clear();
}

bool KeloPointerEventSystem3D::WasHitThisFrame(const Engine::GameObject* object) const {
  return object && std::find(curRayHitList_.begin(), curRayHitList_.end(), object) != curRayHitList_.end();
}

void KeloPointerEventSystem3D::Enter(Engine::GameObject* object) {
  if (!object) return;
  // Only the one receiver that GetComponent returns is called; an object without one is still
  // tracked as hovered.
  if (auto* receiver = object->GetComponent<IKeloPointerEnter>()) receiver->OnKeloPointerEnter();
}

void KeloPointerEventSystem3D::Exit(Engine::GameObject* object) {
  if (!object) return;
  if (auto* receiver = object->GetComponent<IKeloPointerExit>()) receiver->OnKeloPointerExit();
}

}  // namespace KeloUtilities
