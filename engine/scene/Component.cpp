/*
 * Connects a component's enabled flag and its routines to the scene. A change of the flag passes
 * through the scene's Wake or Sleep, and routines run in the scene's scheduler with this component
 * as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}

Scene& Component::scene() const {
  return gameObject_->scene();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before Attach there is no object, so only the flag is stored; the Wake that follows attaching
  // reads it.
  if (!gameObject_) return;
  if (enabled) {
    scene().Wake(*this);
  } else {
    scene().Sleep(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Wake sets live_ after Awake and just before OnEnable, and Sleep clears it before OnDisable, so
  // a routine can start from OnEnable but not from Awake or OnDisable.
  if (!live_) {
    Log::Warning("A routine was started on the inactive component of '" + gameObject_->name +
                 "'; it does not run (activate the object first)");
    return RoutineHandle();
  }
  return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  const auto state = handle.state();
  // A handle to another component's routine is ignored.
  if (state && state->owner == this) scene().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  scene().routines().StopAllOf(this);
}

}  // namespace Engine
