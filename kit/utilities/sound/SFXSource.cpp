/*
 * Drives the one AudioSource on its object and remembers the number of the last sound started.
 * Stopping and querying compare that number first, so a handle whose source has moved on has no
 * effect.
 */
#include "kit/utilities/sound/SFXSource.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace KeloUtilities {

void SFXSource::Awake() {
  myAS_ = gameObject().GetComponent<Engine::AudioSource>();
}

void SFXSource::Play(int id, const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch) {
  if (!clip || !HasPlayer()) return;
  curSFXID_ = id;
  myAS_->volume = volume;
  myAS_->pitch = pitch;
  myAS_->clip = clip;
  myAS_->Play();
}

bool SFXSource::StopSFXByID(int id) {
  // Also false once the sound has ended by itself, so true means a sound was really cut off.
  if (!IsSFXPlayingByID(id)) return false;
  myAS_->Stop();
  return true;
}

bool SFXSource::IsSFXPlayingByID(int id) const {
  return myAS_ && myAS_->isPlaying() && id == curSFXID_;
}

bool SFXSource::IsMuted() const {
  return myAS_ && myAS_->mute;
}

void SFXSource::SetMuted(bool muted) {
  if (HasPlayer()) myAS_->mute = muted;
}

bool SFXSource::HasPlayer() {
  if (myAS_) return true;
  // Reported once per source, as every later play would repeat it.
  if (!reportedMissing_) {
    Engine::Log::Error("SFXSource on '" + gameObject().name + "' has no AudioSource; add one to its object");
    reportedMissing_ = true;
  }
  return false;
}

}  // namespace KeloUtilities
