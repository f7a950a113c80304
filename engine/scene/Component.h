// Base of every behaviour attached to a game object. The scene calls the lifecycle hooks below; a
// component never calls its own hooks. Components are created through GameObject::AddComponent and
// destroyed through Scene::Destroy (at the end of the frame).
#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object yet and has not been awoken or started.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs `routine` on this component: it stops when the component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // A copy of this component for a cloned object (see ComponentOf).
  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  // Once, when the object is first active in the hierarchy (at creation for an active object).
  virtual void Awake() {}
  // Each time the component becomes enabled in an active object, after Awake.
  virtual void OnEnable() {}
  // Once, before the component's first Update.
  virtual void Start() {}
  // Every frame while enabled in an active object, in the order the objects were created.
  virtual void Update() {}
  // Every frame after every Update and the routines (cameras that follow what moved).
  virtual void LateUpdate() {}
  // Each time the component stops being enabled in an active object; its routines are stopped.
  virtual void OnDisable() {}
  // Once, when the component or its object is destroyed, if it was awoken.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has been called and OnDisable not since
  int runningRoutines_ = 0;
};

// Gives a component type its Clone(); derive as `class Cat : public ComponentOf<Cat> {...}`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace Engine
