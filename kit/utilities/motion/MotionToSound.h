// Turns a growing motion value into a looping sound whose pitch and volume follow how fast it grows:
// they rise at once with a stronger push and fall only after a short while without a new maximum.
// Sits next to the looping audio source it drives; the caller feeds it and decides what the value means.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/easing/FloatRange.h"

namespace KeloUtilities {

class MotionToSound : public Engine::ComponentOf<MotionToSound> {
 public:
  float minimumMotionThreshold = 0.01f;  // smallest increase per call that counts as motion
  float minimumTimeToStop = 0.1f;        // seconds of stillness before the sound stops
  FloatRange pitchRange{1, 1.5f};
  FloatRange volumeRange{0.3f, 1};
  float maximumChangeInMotion = 0.05f;         // increase per call that counts as full strength
  float minimumTimeToLowerPitchVolume = 0.1f;  // seconds after the last rise before they may fall
  std::shared_ptr<Engine::AudioClip> endClip;  // played once by End
  FloatRange endClipVolume{1, 1};
  FloatRange endClipPitch{1, 1};

  // Starts recording motion.
  void Activate() { active_ = true; }
  // Feeds the current motion value; suddenChange restarts the sound.
  void RecordMotion(float motion, bool suddenChange = false);
  // Stops the sound, plays endClip unless silent, and forgets the motion until the next Activate.
  void End(bool silent = false);

  bool active() const { return active_; }

 protected:
  void Start() override;

 private:
  void Sound(float strength);

  Engine::Ref<Engine::AudioSource> myAS_;
  bool active_ = false;
  float lastMotionValue_ = 0;
  float lastMotionDelta_ = 0;
  float lastHighestMotionDelta_ = 0;
  float sfxLastPlayTime_ = 0;
  float sfxLastIncreaseTime_ = 0;
};

}  // namespace KeloUtilities
