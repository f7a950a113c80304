/*
 * Finds clips by name in a list and hands them to one ClipPlayer, which holds the playing clip and
 * its time. Enabling may start the first clip, and each update then moves the player on by the
 * frame's game time.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

// Null entries are skipped, and of two clips with the same name the earlier one wins.
std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
  for (const auto& clip : clips) {
    if (clip && clip->clipName == name) return clip;
  }
  return nullptr;
}

bool Animation::Play(const std::string& name) {
  std::shared_ptr<AnimationClip> clip = GetClip(name);
  if (!clip) {
    Log::Warning("The animation of '" + gameObject().name + "' has no clip named '" + name +
                 "': add it to its clips");
    return false;
  }
  player_.Play(clip, gameObject());
  return true;
}

bool Animation::IsPlaying(const std::string& name) const {
  // The order matters: clip() is dereferenced only while something plays.
  return player_.isPlaying() && player_.clip()->clipName == name;
}

float Animation::ClipLength(const std::string& name) const {
  const std::shared_ptr<AnimationClip> clip = GetClip(name);
  return clip ? clip->length : 0;
}

void Animation::OnEnable() {
  if (playAutomatically && !clips.empty() && clips.front()) player_.Play(clips.front(), gameObject());
}

void Animation::Update() {
  player_.Advance(Time::deltaTime(), gameObject());
}

void Animation::Register(TypeRegistry& types) {
  types.Component<Animation>("Animation")
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace Engine
