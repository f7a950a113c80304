// An object of a scene: a name, a layer, an active flag, a transform and its components.
// Owned by its scene (create them with Scene::CreateObject, remove them with Scene::Destroy); hold one
// beyond the current call through a Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;  // 0 to 31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Attaches an already built component (a clone, or one made by the content loader).
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying()) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectComponents(found, false, true);
    return found;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < transform_.childCount(); ++i) {
      if (T* found = transform_.GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive))
        return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectComponents(found, includeInactive, false);
    return found;
  }
  // This object first, then up the parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  template <class T>
  void CollectComponents(std::vector<T*>& found, bool includeInactive, bool selfOnly) const {
    if (!selfOnly && !includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying())
        found.push_back(typed);
    }
    if (selfOnly) return;
    for (int i = 0; i < transform_.childCount(); ++i) {
      transform_.GetChild(i)->gameObject().CollectComponents(found, includeInactive, false);
    }
  }
  void RefreshActiveInHierarchy();
  void MarkDestroyingTree();

  Scene& scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool removed_ = false;  // out of the hierarchy; deleted when the scene's destruction pass ends
};

}  // namespace Engine
