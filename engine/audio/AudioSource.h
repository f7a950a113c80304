// An audio player on a scene object: plays its clip with its volume, pitch, loop and mute settings.
// Changes to the settings reach a sound that is playing within the frame. Disabling or destroying
// the source stops its sound. Plays through the runtime's audio output (silent without a device).
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Engine {

class TypeRegistry;

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A copy has the settings, not the sound that plays.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // playback speed factor, kept above 0
  bool loop = false;
  bool mute = false;  // silences it while it keeps playing
  bool playOnAwake = false;

  // Starts the clip from its beginning (nothing without a clip).
  void Play();
  void Stop();
  bool isPlaying() const;

  static void Register(TypeRegistry& types);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  VoiceSettings Settings() const;
  AudioOutput::Voice voice_ = 0;  // 0: none yet
  AudioOutput* output_ = nullptr;
  VoiceSettings applied_;
};

}  // namespace Engine
