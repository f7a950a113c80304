/*
 * Drives an audio source from the increase between successive motion values. After Start has found
 * the source and Activate has been called, each RecordMotion call starts, tunes or stops the
 * sound; End silences it and resets the motion values.
 */
#include "kit/utilities/motion/MotionToSound.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/sound/SFXPlayer.h"

namespace KeloUtilities {

void MotionToSound::Start() {
  myAS_ = gameObject().GetComponent<Engine::AudioSource>();
  if (!myAS_)
    Engine::Log::Error("MotionToSound on '" + gameObject().name + "' needs an AudioSource on its object");
}

void MotionToSound::RecordMotion(float motion, bool suddenChange) {
  if (!active_ || !myAS_) return;
  // After End the last value is 0, so the first call measures its increase from 0. A falling value
  // gives a negative increase and counts as stillness.
  const float d = motion - lastMotionValue_;
  const float now = Engine::Time::time();
  if (d > minimumMotionThreshold) {
    if (suddenChange) myAS_->Stop();
    if (suddenChange || !myAS_->isPlaying()) myAS_->Play();
    // With a maximum change of 0.05, an increase of 0.03 gives strength 0.6, and 0.05 or more
    // gives 1.
    const float strength = std::clamp(d / maximumChangeInMotion, 0.0f, 1.0f);
    if (d > lastHighestMotionDelta_) {
      Sound(strength);
      sfxLastIncreaseTime_ = now;
      lastHighestMotionDelta_ = d;
    } else if (now > sfxLastIncreaseTime_ + minimumTimeToLowerPitchVolume) {
      Sound(strength);
      // Clearing the peak lets the next increase above the threshold set a new one, however weak
      // it is.
      lastHighestMotionDelta_ = 0;
    }
    sfxLastPlayTime_ = now;
  } else if (now > sfxLastPlayTime_ + minimumTimeToStop && myAS_->isPlaying()) {
    myAS_->Stop();
  }
  lastMotionValue_ = motion;
  lastMotionDelta_ = d;
}

void MotionToSound::Sound(float strength) {
  myAS_->pitch = pitchRange.Evaluate(strength);
  myAS_->volume = volumeRange.Evaluate(strength);
}

void MotionToSound::End(bool silent) {
  if (myAS_ && myAS_->isPlaying()) myAS_->Stop();
  if (!silent && endClip) {
    if (SFXPlayer::Instance) {
      SFXPlayer::Instance->PlayClip(endClip, endClipVolume, endClipPitch);
    } else {
      Engine::Log::Error("MotionToSound's end clip needs an SFXPlayer in the scene");
    }
  }
  lastMotionValue_ = lastMotionDelta_ = lastHighestMotionDelta_ = 0;
  active_ = false;
}

}  // namespace KeloUtilities
