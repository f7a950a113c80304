// An animator: named triggers, each mapped to a clip that it plays from the start on the object and
// its children ("Spawn", "ColorChange", "Clicked_1"...). When a triggered clip ends, the default clip
// (an idle loop, if any) plays again. Game time; disabling stops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace Engine {

class TypeRegistry;

struct AnimatorTrigger {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
};

class Animator final : public ComponentOf<Animator> {
 public:
  std::vector<AnimatorTrigger> triggers;
  std::shared_ptr<AnimationClip> defaultClip;  // played when enabled and after a triggered clip

  // Plays the clip of trigger `name`; false (and a warning naming it) when there is no such trigger.
  bool SetTrigger(const std::string& name);
  bool isPlaying() const { return player_.isPlaying(); }
  // The clip that plays now, or none.
  const AnimationClip* currentClip() const { return player_.clip(); }
  bool HasTrigger(const std::string& name) const;

  static void Register(TypeRegistry& types);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { player_.Stop(); }

 private:
  ClipPlayer player_;
};

}  // namespace Engine
