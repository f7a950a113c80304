// Plays one clip at a time on an object's hierarchy in game time: from the start, until its length
// (or for ever when it loops), setting the animated values every frame. The common part of the
// Animation and Animator components; a plain object owned by them.
#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class ClipPlayer {
 public:
  // Starts `clip` from its beginning and sets its first values at once.
  void Play(std::shared_ptr<const AnimationClip> clip, GameObject& root);
  void Stop() { clip_ = nullptr; }
  bool isPlaying() const { return clip_ != nullptr; }
  const AnimationClip* clip() const { return clip_.get(); }
  float time() const { return time_; }  // seconds into the clip
  // Moves on by `seconds` of game time; a clip that does not loop ends holding its last values.
  void Advance(float seconds, GameObject& root);

 private:
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;
};

}  // namespace Engine
