// Sound through OpenAL Soft: one OpenAL source per voice, one buffer per clip (made on its first play
// and freed with the clip). Open() gives none when no device opens, and OpenOrSilent() then falls back
// to the silent output by itself, with a message; no environment variable is needed for that.
#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class OpenALOutput final : public AudioOutput {
 public:
  ~OpenALOutput() override;
  OpenALOutput(const OpenALOutput&) = delete;
  OpenALOutput& operator=(const OpenALOutput&) = delete;

  // The default device, or none (logged as a warning) when it does not open.
  static std::unique_ptr<OpenALOutput> Open();
  // The device when one opens, otherwise the silent output.
  static std::unique_ptr<AudioOutput> OpenOrSilent();

  Voice CreateVoice() override;
  void DestroyVoice(Voice voice) override;
  void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
            const VoiceSettings& settings) override;
  void Apply(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterGain(float gain) override;
  void Update(float) override {}
  bool silent() const override { return false; }

 private:
  struct Device;
  explicit OpenALOutput(std::shared_ptr<Device> device);
  unsigned BufferOf(const AudioClip& clip);

  std::shared_ptr<Device> device_;
};

}  // namespace Engine
