/*
 * Plays clips through one ClipPlayer: a trigger replaces whatever plays, and the default clip
 * fills in when nothing does. Update advances the player before it asks whether the clip has
 * ended, so the default clip starts in that same frame.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

bool Animator::HasTrigger(const std::string& name) const {
  for (const AnimatorTrigger& trigger : triggers) {
    if (trigger.name == name && trigger.clip) return true;
  }
  return false;
}

bool Animator::SetTrigger(const std::string& name) {
  for (const AnimatorTrigger& trigger : triggers) {
    // A trigger without a clip counts as absent, so a later one of the same name can still match.
    if (trigger.name != name || !trigger.clip) continue;
    player_.Play(trigger.clip, gameObject());
    return true;
  }
  Log::Warning("The animator of '" + gameObject().name + "' has no trigger '" + name +
               "': add it to its triggers");
  return false;
}

void Animator::OnEnable() {
  if (defaultClip) player_.Play(defaultClip, gameObject());
}

void Animator::Update() {
  player_.Advance(Time::deltaTime(), gameObject());
  // A default clip that does not loop is also started again here each time it ends.
  if (!player_.isPlaying() && defaultClip) player_.Play(defaultClip, gameObject());
}

void Animator::Register(TypeRegistry& types) {
  types.Record<AnimatorTrigger>("AnimatorTrigger")
      .Field("name", &AnimatorTrigger::name)
      .Field("clip", &AnimatorTrigger::clip);
  types.Component<Animator>("Animator")
      .Field("triggers", &Animator::triggers)
      .Field("defaultClip", &Animator::defaultClip);
}

}  // namespace Engine
