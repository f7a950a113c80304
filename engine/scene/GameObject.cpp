/*
 * Keeps an object's effective active state in step with its own flag and its parents, and wakes or
 * sleeps its components when that state changes. Attached components are handed to the scene,
 * which wakes them at once or when construction ends. Destruction is only marked here, down the
 * whole subtree; the scene carries it out later.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before OnAttached, which reaches the object through this pointer.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_.OnAttached(*raw);
  return raw;
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  // Under an inactive parent, SetActive(true) changes activeSelf_ but this stays false, so no hook
  // runs.
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active != activeInHierarchy_) {
    activeInHierarchy_ = active;
    // By index, because a hook may add a component and reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
      if (active && scene_.constructing_ == 0) {
        scene_.Wake(*components_[i]);
      } else if (!active) {
        scene_.Sleep(*components_[i]);
      }
    }
    // During construction the object is queued instead, and EndConstruction wakes its components.
    if (active && scene_.constructing_ > 0) scene_.pendingWake_.emplace_back(this);
  }
  // Children come last because each one reads the flag just settled here.
  for (int i = 0; i < transform_.childCount(); ++i)
    transform_.GetChild(i)->gameObject().RefreshActiveInHierarchy();
}

void GameObject::MarkDestroyingTree() {
  MarkDestroying();
  for (auto& component : components_) component->MarkDestroying();
  for (int i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i)->gameObject().MarkDestroyingTree();
}

}  // namespace Engine
