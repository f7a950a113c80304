/*
 * Turns a component's public settings into calls on one voice of the current audio output. The
 * voice is made at the first Play and belongs to the output that made it, so the other methods use
 * it only while that output is still the current one. Update sends the settings again only when
 * they differ from the last ones sent.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

// voice_ and output_ keep their defaults, so that two sources never hold, stop or destroy the same
// voice.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() {
  if (voice_ && output_ == &Audio::output()) output_->DestroyVoice(voice_);
}

VoiceSettings AudioSource::Settings() const {
  // A volume of 1.5 gives gain 1, and a pitch of 0 or below gives 0.01, as a voice needs a pitch
  // above 0.
  return {mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f), std::max(pitch, 0.01f), loop};
}

void AudioSource::Play() {
  if (!clip) return;
  // A voice number means nothing to another output, so a new output gets a new voice; the old
  // pointer is compared but not followed.
  if (!voice_ || output_ != &Audio::output()) {
    output_ = &Audio::output();
    voice_ = output_->CreateVoice();
  }
  applied_ = Settings();
  output_->Play(voice_, clip, applied_);
}

void AudioSource::Stop() {
  if (voice_ && output_ == &Audio::output()) output_->Stop(voice_);
}

bool AudioSource::isPlaying() const {
  return voice_ && output_ == &Audio::output() && output_->IsPlaying(voice_);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (!isPlaying()) return;
  const VoiceSettings settings = Settings();
  if (settings.gain != applied_.gain || settings.pitch != applied_.pitch || settings.loop != applied_.loop) {
    applied_ = settings;
    output_->Apply(voice_, settings);
  }
}

void AudioSource::Register(TypeRegistry& types) {
  types.Component<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace Engine
