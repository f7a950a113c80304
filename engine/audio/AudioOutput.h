// Where sound goes: a sound device (OpenAL, in engine/backend) or the silent output. Audio sources
// talk to it through voices, one per source. Every output keeps the same behaviour, so that sound
// logic runs the same with or without a sound card. Owned by the runtime; reached through Audio.
#pragma once

#include <memory>

namespace Engine {

class AudioClip;

struct VoiceSettings {
  float gain = 1;   // 0 to 1
  float pitch = 1;  // playback speed factor, above 0
  bool loop = false;
};

class AudioOutput {
 public:
  using Voice = int;

  virtual ~AudioOutput() = default;

  virtual Voice CreateVoice() = 0;
  virtual void DestroyVoice(Voice voice) = 0;
  // Starts `clip` from its beginning on the voice, replacing what it played.
  virtual void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                    const VoiceSettings& settings) = 0;
  // Changes gain, pitch and looping of what the voice plays now.
  virtual void Apply(Voice voice, const VoiceSettings& settings) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // The global volume, 0 to 1, applied on top of every voice.
  virtual void SetMasterGain(float gain) = 0;
  // Once per frame with the frame's game time (the silent output plays in game time).
  virtual void Update(float gameSeconds) = 0;
  // True for the silent output.
  virtual bool silent() const = 0;
};

}  // namespace Engine
