/*
 * Drives the life of objects and components: creation, waking, the frame passes and destruction.
 * New or reactivated components go through Wake, which is put off while a construction scope is
 * open. Destroy only marks and queues its target; DestroyPending later runs the hooks and frees
 * the memory. Hooks can create, attach or destroy while a pass is running, so loops go by index
 * and queues are moved out before they are walked.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

Scene::~Scene() {
  // Clearing here lets the OnDisable and OnDestroy hooks run while the scene's members still
  // exist.
  Clear();
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject* object = objects_.back().get();
  // Each object starts as a root, since SetParent begins by detaching it from its current list.
  // SetParent also makes the new object inactive when the parent is.
  AddRoot(*object);
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
  // The scope closes after the copy has its final name, so Awake already sees "(Clone)". Inside an
  // outer scope, waking waits for that one to end.
  ConstructionScope scope(*this);
  GameObject* copy = CloneTree(original, parent);
  copy->name = original.name + "(Clone)";
  return copy;
}

GameObject* Scene::CloneTree(const GameObject& original, Transform* parent) {
  GameObject* copy = CreateObject(original.name, parent);
  copy->layer = original.layer;
  copy->transform().SetLocalPositionAndRotation(original.transform().localPosition,
                                                original.transform().localRotation);
  copy->transform().localScale = original.transform().localScale;
  copy->SetActive(original.activeSelf());
  for (const auto& component : original.components()) {
    if (!component->IsDestroying()) copy->Attach(component->Clone());
  }
  for (int i = 0; i < original.transform().childCount(); ++i) {
    CloneTree(original.transform().GetChild(i)->gameObject(), &copy->transform());
  }
  return copy;
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->IsDestroying()) return;
  // The marks take effect at once: lookups such as GetComponent and the frame passes skip the
  // target. A later Destroy of a child does nothing, as the child goes with its parent.
  object->MarkDestroyingTree();
  destroyObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->IsDestroying()) return;
  component->MarkDestroying();
  destroyComponents_.emplace_back(component);
}

GameObject* Scene::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* root : roots_) {
    if (root->gameObject().name != head) continue;
    if (slash == std::string::npos) return &root->gameObject();
    // For "A/B/C" the head is "A" and "B/C" is searched below it. If that fails, the next root
    // named "A" is tried.
    if (Transform* found = root->Find(path.substr(slash + 1))) return &found->gameObject();
  }
  return nullptr;
}

void Scene::RemoveRoot(GameObject& object) {
  std::erase(roots_, &object.transform());
}

void Scene::OnAttached(Component& component) {
  if (constructing_ > 0) {
    pendingWake_.emplace_back(&component.gameObject());
  } else {
    Wake(component);
  }
}

void Scene::Wake(Component& component) {
  if (component.IsDestroying() || !component.gameObject().activeInHierarchy()) return;
  // Awake does not depend on enabled_: a disabled component in an active object is awoken but gets
  // no OnEnable.
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
  }
  // Everything is checked again because Awake may have disabled the component, deactivated its
  // object, or already made it live through a nested Wake.
  if (component.enabled_ && !component.live_ && component.gameObject().activeInHierarchy()) {
    component.live_ = true;
    component.OnEnable();
  }
}

void Scene::Sleep(Component& component) {
  if (!component.live_) return;
  // Cleared before the hook, so a Sleep requested from within OnDisable returns at once.
  component.live_ = false;
  routines_.StopAllOf(&component);
  component.OnDisable();
}

void Scene::EndConstruction() {
  // With two nested scopes the count goes from 2 to 1 and returns; only the step to 0 wakes
  // anything.
  if (--constructing_ > 0) return;
  // Hooks may open scopes of their own, which then fill a fresh queue. An object appears once per
  // attached component, but awoken_ and live_ keep repeated wakes from calling the hooks twice.
  auto pending = std::move(pendingWake_);
  pendingWake_.clear();
  for (const Ref<GameObject>& object : pending) {
    if (!object) continue;
    for (size_t i = 0; i < object->components_.size(); ++i) Wake(*object->components_[i]);
  }
}

// Calls `visit` for every live component of every active object, in creation order. Objects created
// during the walk wait for the next frame; components added to a visited object are reached.
template <class Visit>
void Scene::ForEachLiveComponent(Visit visit) {
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    // This reference survives a hook that creates objects: growing objects_ moves the pointers,
    // not the objects.
    GameObject& object = *objects_[i];
    if (!object.activeInHierarchy_ || object.IsDestroying()) continue;
    for (size_t c = 0; c < object.components_.size(); ++c) {
      Component& component = *object.components_[c];
      if (component.live_ && !component.IsDestroying()) visit(component);
    }
  }
}

void Scene::Update() {
  ForEachLiveComponent([](Component& component) {
    if (!component.started_) {
      component.started_ = true;
      component.Start();
      // Start may have disabled the component or its object, in which case Update is skipped.
      if (!component.live_) return;
    }
    component.Update();
  });
}

void Scene::LateUpdate() {
  ForEachLiveComponent([](Component& component) {
    // A component woken after its turn in Update has not started yet, so its first LateUpdate
    // waits until Start has run.
    if (component.started_) component.LateUpdate();
  });
}

void Scene::EndFrame() {
  // Routines go first, so whatever they destroy is removed in this same frame.
  routines_.ResumeEndOfFrame();
  DestroyPending();
}

void Scene::DestroyPending() {
  // Hooks may destroy more; keep going until nothing is pending.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Moved out so that a Destroy called from a hook adds to an empty queue, not to the one being
    // walked.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (const Ref<Component>& component : components) {
      if (component) DestroyNow(*component);
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (const Ref<GameObject>& object : objects) {
      if (object) DestroyNow(*object);
    }
  }
  // Objects are freed only here, so those removed earlier in the pass stay valid while later hooks
  // run.
  std::erase_if(objects_, [](const auto& object) { return object->removed_; });
}

void Scene::DestroyNow(Component& component) {
  Sleep(component);
  if (component.awoken_) component.OnDestroy();
  GameObject& owner = component.gameObject();
  // This frees the component, so the reference must not be used afterwards.
  std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
}

void Scene::DestroyNow(GameObject& object) {
  // The loop ends because each nested call detaches its child. Children are torn down before their
  // parent's hooks run, the last child first.
  while (object.transform().childCount() > 0) {
    DestroyNow(object.transform().GetChild(object.transform().childCount() - 1)->gameObject());
  }
  // By index: a hook may add a component to the object it is leaving (a lazily made helper).
  for (size_t i = 0; i < object.components_.size(); ++i) Sleep(*object.components_[i]);
  // A second pass, so the components have been disabled before the first OnDestroy runs.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (object.components_[i]->awoken_) object.components_[i]->OnDestroy();
  }
  object.transform().Detach();
  object.removed_ = true;
}

void Scene::Clear() {
  // Destroying the roots is enough, as each takes its whole subtree with it.
  for (Transform* root : std::vector<Transform*>(roots_)) Destroy(&root->gameObject());
  DestroyPending();
  routines_.StopAll();
  reloadRequested_ = false;
}

void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}

void Destroy(Component* component) {
  if (component) component->scene().Destroy(component);
}

}  // namespace Engine
