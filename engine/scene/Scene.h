// The scene: owns every game object, runs the lifecycle of their components and their routines.
// Changes of structure are safe at any time: destruction takes effect at the end of the frame, and a
// construction scope defers the components' Awake/OnEnable until a whole hierarchy is built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // A new active object at the origin, under `parent` (none: at the root).
  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  // A copy of `original` and everything under it, named original.name + "(Clone)", under `parent`
  // with the original's local pose. Its components wake once the whole copy exists.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  // Marks the object (and everything under it) or the component for destruction at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // The root object named `path`, or the object at "root/child/..." below it; none if absent.
  GameObject* Find(const std::string& path) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  RoutineScheduler& routines() { return routines_; }

  // While a scope lives, new components are attached but not woken; the outermost scope's end wakes
  // them in creation order. The content loader builds whole templates inside one.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Scene& scene) : scene_(scene) { ++scene_.constructing_; }
    ~ConstructionScope() { scene_.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Scene& scene_;
  };

  // The frame's passes, called by the runtime in this order.
  void Update();
  void ResumeRoutines() { routines_.ResumeFrame(); }
  void LateUpdate();
  void EndFrame();  // end-of-frame routines, then pending destruction
  // Destroys every object at once (reloading the scene); not to be called from inside a pass.
  void Clear();
  // Asks the runtime to build the first scene afresh before the next frame: the frame in progress
  // finishes, then everything is torn down and loaded again, as at start.
  void RequestReload() { reloadRequested_ = true; }
  bool reloadRequested() const { return reloadRequested_; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  void AddRoot(GameObject& object) { roots_.push_back(&object.transform()); }
  void RemoveRoot(GameObject& object);
  std::vector<Transform*>& RootTransforms() { return roots_; }
  void Wake(Component& component);
  void Sleep(Component& component);
  void OnAttached(Component& component);
  void EndConstruction();
  template <class Visit>
  void ForEachLiveComponent(Visit visit);
  GameObject* CloneTree(const GameObject& original, Transform* parent);
  void DestroyPending();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);

  std::vector<std::unique_ptr<GameObject>> objects_;  // in creation order
  std::vector<Transform*> roots_;
  std::vector<Ref<GameObject>> pendingWake_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  RoutineScheduler routines_;
  int constructing_ = 0;
  bool reloadRequested_ = false;
};

// Shorthands that reach the object's own scene.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace Engine
