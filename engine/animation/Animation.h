// The animation player of an object: a list of named clips, one playing at a time on the object and
// its children, in game time (a time scale of 0 holds it). Play restarts a clip from its beginning.
// Disabling the component stops what plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace Engine {

class TypeRegistry;

class Animation final : public ComponentOf<Animation> {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = false;  // plays the first clip when enabled

  // Plays the clip named `name` from its start; false (and a warning) when there is none.
  bool Play(const std::string& name);
  void Stop() { player_.Stop(); }
  bool isPlaying() const { return player_.isPlaying(); }
  bool IsPlaying(const std::string& name) const;
  // The clip named `name`, or none.
  std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
  // Its length in seconds, 0 when there is no such clip.
  float ClipLength(const std::string& name) const;

  static void Register(TypeRegistry& types);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { player_.Stop(); }

 private:
  ClipPlayer player_;
};

}  // namespace Engine
