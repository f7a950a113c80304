// Reusable scene objects (T = GameObject) or components on them (T derives from Component), handed out
// first in, first out and taken back, growing by cloning a sample unit when allowed. A plain record held
// by a component, which owns it; the pool owns its units and never destroys them. Call Initialize() once.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace KeloUtilities {

namespace PoolLog {
void AlreadyInitialized();
void WrongKind();
void NotInitialized();
void CannotGrow();
}  // namespace PoolLog

template <class T>
class DynamicPool {
  static_assert(std::is_base_of_v<Engine::Object, T>, "a pool holds scene objects or their components");

 public:
  using Unit = Engine::Ref<T>;

  // Designer-set.
  std::vector<Unit> pool;                      // free units: requests take from the front
  Engine::Ref<Engine::GameObject> poolHolder;  // parent of free units and of clones
  bool flexibleSize = true;                    // grow when empty
  int sizeLimit = 0;                           // most units in all (free + taken); 0 for no limit
  bool deactivateUnitsInPool = true;           // free units stay inactive

  void Initialize();
  // One unit, or none when the pool is empty and may not grow. With newParent, the unit moves under it
  // keeping its local placement.
  T* RequestUnit(Engine::Transform* newParent = nullptr, bool activateUnit = true);
  // All `unitsNeeded`, or (growing up to sizeLimit) as many as the limit allows, or none at all.
  std::vector<T*> RequestUnits(int unitsNeeded, Engine::Transform* newParent = nullptr,
                               bool activateUnit = true);
  // Takes back a unit this pool handed out; anything else is ignored.
  void ReleaseUnit(T* unit, bool reparent = true);
  void ReleaseUnits(const std::vector<T*>& units, bool reparent = true);
  Engine::Transform* Holder() const { return poolHolder ? &poolHolder->transform() : nullptr; }

  bool initialized() const { return initialized_; }
  int curPoolMaxSize() const { return curPoolMaxSize_; }
  const std::vector<Unit>& takenUnits() const { return takenUnits_; }

 private:
  static Engine::GameObject* ObjectOf(T* unit);
  static T* UnitOf(Engine::GameObject* object);
  static constexpr bool IsGameObjectKind() { return std::is_same_v<T, Engine::GameObject>; }
  static constexpr bool IsComponentKind() { return std::is_base_of_v<Engine::Component, T>; }

  void ForgetDestroyed();
  T* Take(Engine::Transform* newParent, bool activateUnit);
  bool Grow(int count);
  int FreeCount() const { return static_cast<int>(pool.size()); }
  bool LimitReached() const { return sizeLimit != 0 && curPoolMaxSize_ >= sizeLimit; }

  bool initialized_ = false;
  int curPoolMaxSize_ = 0;
  std::vector<Unit> takenUnits_;
  Engine::Ref<Engine::GameObject> sampleUnit_;
  bool isGameObject_ = false;
  bool isComponent_ = false;
};

template <class T>
void DynamicPool<T>::Initialize() {
  if (initialized_) return PoolLog::AlreadyInitialized();
  isGameObject_ = IsGameObjectKind();
  isComponent_ = IsComponentKind();
  if (!isGameObject_ && !isComponent_) return PoolLog::WrongKind();
  ForgetDestroyed();
  if (!pool.empty()) {
    for (const Unit& unit : pool) {
      if (deactivateUnitsInPool && ObjectOf(unit.get())->activeSelf()) ObjectOf(unit.get())->SetActive(false);
    }
    Engine::GameObject* first = ObjectOf(pool.front().get());
    if (flexibleSize) sampleUnit_ = first->scene().Instantiate(*first, Holder());
    curPoolMaxSize_ = FreeCount();
  }
  initialized_ = true;
}

template <class T>
T* DynamicPool<T>::RequestUnit(Engine::Transform* newParent, bool activateUnit) {
  if (!initialized_) {
    PoolLog::NotInitialized();
    return nullptr;
  }
  ForgetDestroyed();
  if (pool.empty() && (!flexibleSize || LimitReached() || !Grow(1))) return nullptr;
  return Take(newParent, activateUnit);
}

template <class T>
std::vector<T*> DynamicPool<T>::RequestUnits(int unitsNeeded, Engine::Transform* newParent,
                                             bool activateUnit) {
  std::vector<T*> units;
  if (!initialized_) {
    PoolLog::NotInitialized();
    return units;
  }
  ForgetDestroyed();
  if (FreeCount() < unitsNeeded) {
    if (!flexibleSize) return units;
    if (sizeLimit != 0) {
      const int room = sizeLimit - curPoolMaxSize_;
      if (room <= 0) return units;
      if (FreeCount() + room < unitsNeeded) unitsNeeded = FreeCount() + room;
    }
    if (!Grow(unitsNeeded - FreeCount())) return units;
  }
  for (int i = 0; i < unitsNeeded; ++i) units.push_back(Take(newParent, activateUnit));
  return units;
}

template <class T>
void DynamicPool<T>::ReleaseUnit(T* unit, bool reparent) {
  const auto taken = std::find(takenUnits_.begin(), takenUnits_.end(), unit);
  if (!unit || taken == takenUnits_.end()) return;
  takenUnits_.erase(taken);
  pool.emplace_back(unit);
  Engine::GameObject* object = ObjectOf(unit);
  if (deactivateUnitsInPool && object->activeSelf()) object->SetActive(false);
  if (reparent) object->transform().SetParent(Holder(), false);
}

template <class T>
void DynamicPool<T>::ReleaseUnits(const std::vector<T*>& units, bool reparent) {
  for (T* unit : units) ReleaseUnit(unit, reparent);
}

template <class T>
Engine::GameObject* DynamicPool<T>::ObjectOf(T* unit) {
  if constexpr (IsGameObjectKind()) {
    return unit;
  } else if constexpr (IsComponentKind()) {
    return &unit->gameObject();
  } else {
    return nullptr;
  }
}

template <class T>
T* DynamicPool<T>::UnitOf(Engine::GameObject* object) {
  if constexpr (IsGameObjectKind()) {
    return object;
  } else {
    return object->GetComponent<T>();
  }
}

// Units destroyed by someone else no longer count as owned, so the limit and the free count stay true.
template <class T>
void DynamicPool<T>::ForgetDestroyed() {
  const auto gone = [](const Unit& unit) { return !unit || unit->IsDestroying(); };
  curPoolMaxSize_ -= static_cast<int>(std::erase_if(pool, gone) + std::erase_if(takenUnits_, gone));
  if (curPoolMaxSize_ < 0) curPoolMaxSize_ = 0;
}

template <class T>
T* DynamicPool<T>::Take(Engine::Transform* newParent, bool activateUnit) {
  T* unit = pool.front().get();
  pool.erase(pool.begin());
  takenUnits_.emplace_back(unit);
  Engine::GameObject* object = ObjectOf(unit);
  if (newParent) object->transform().SetParent(newParent, false);
  if (activateUnit && !object->activeSelf()) object->SetActive(true);
  return unit;
}

template <class T>
bool DynamicPool<T>::Grow(int count) {
  if (!sampleUnit_ || sampleUnit_->IsDestroying() || !UnitOf(sampleUnit_.get())) {
    PoolLog::CannotGrow();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* clone = sampleUnit_->scene().Instantiate(*sampleUnit_, Holder());
    pool.emplace_back(UnitOf(clone));
  }
  curPoolMaxSize_ += count;
  return true;
}

}  // namespace KeloUtilities
