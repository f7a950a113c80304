#include "engine/animation/ClipPlayer.h"

#include <cmath>

namespace Engine {

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip, GameObject& root) {
  clip_ = std::move(clip);
  time_ = 0;
  if (clip_) clip_->SampleInto(root, 0);
}

void ClipPlayer::Advance(float seconds, GameObject& root) {
  if (!clip_) return;
  time_ += seconds;
  if (time_ < clip_->length) {
    clip_->SampleInto(root, time_);
  } else if (clip_->loop) {
    time_ = std::fmod(time_, clip_->length);
    clip_->SampleInto(root, time_);
  } else {
    // Kept alive for the last sample: sampling may run code that drops the player's clip.
    const std::shared_ptr<const AnimationClip> ending = std::move(clip_);
    ending->SampleInto(root, ending->length);
  }
}

}  // namespace Engine
