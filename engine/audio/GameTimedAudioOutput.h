// A sound device whose voices end in game time: every call goes to the device, which plays the sound,
// but whether a voice is still playing is answered by a silent output kept alongside, so that what the
// game sees of its sounds never depends on the sound card's own clock. Recorded and replayed runs use
// it; the runtime owns it, and it owns the device.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/SilentAudioOutput.h"

namespace Engine {

class GameTimedAudioOutput final : public AudioOutput {
 public:
  explicit GameTimedAudioOutput(std::unique_ptr<AudioOutput> device) : device_(std::move(device)) {}

  Voice CreateVoice() override;
  void DestroyVoice(Voice voice) override;
  void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
            const VoiceSettings& settings) override;
  void Apply(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterGain(float gain) override { device_->SetMasterGain(gain); }
  void Update(float gameSeconds) override;
  bool silent() const override { return device_->silent(); }

 private:
  Voice ClockOf(Voice voice) const;

  std::unique_ptr<AudioOutput> device_;
  SilentAudioOutput clock_;
  std::map<Voice, Voice> clockVoices_;  // the device's voice to the clock's
};

}  // namespace Engine
