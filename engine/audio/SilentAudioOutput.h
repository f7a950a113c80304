// The output used when no sound device opens (CI, a machine without a sound card, --headless): it
// plays nothing but keeps time, so that a voice stops being "playing" once its clip's length (divided
// by its pitch) has passed in game time, exactly as a device would end it.
#pragma once

#include <map>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class SilentAudioOutput final : public AudioOutput {
 public:
  Voice CreateVoice() override;
  void DestroyVoice(Voice voice) override { voices_.erase(voice); }
  void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
            const VoiceSettings& settings) override;
  void Apply(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterGain(float) override {}
  void Update(float gameSeconds) override;
  bool silent() const override { return true; }

 private:
  struct Playing {
    float length = 0;    // seconds of the clip
    float position = 0;  // seconds into the clip
    VoiceSettings settings;
    bool playing = false;
  };
  std::map<Voice, Playing> voices_;
  Voice next_ = 1;
};

}  // namespace Engine
