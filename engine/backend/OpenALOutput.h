// Sound through OpenAL Soft: one OpenAL source per voice, one buffer per held clip (made on its first
// play and freed with the clip), and a short queue of buffers per voice that plays a streamed clip,
// refilled from its file every frame. Open() gives none when no device opens, and OpenOrSilent() then
// falls back to the silent output by itself, with a message; no environment variable is needed. The
// probing of the sound systems prints nothing on the console.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class OpenALOutput final : public AudioOutput {
 public:
  ~OpenALOutput() override;
  OpenALOutput(const OpenALOutput&) = delete;
  OpenALOutput& operator=(const OpenALOutput&) = delete;

  // The default device, or none (logged as a message) when it does not open.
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
  // Refills the queues of the streamed clips that play.
  void Update(float) override;
  bool silent() const override { return false; }

 private:
  struct Device;
  // A streamed clip on a voice: its buffers take turns, each refilled once it has played.
  struct Stream {
    std::shared_ptr<const AudioClip> clip;
    std::vector<unsigned> buffers;
    int64_t nextFrame = 0;  // the first frame not yet queued
    bool loop = false;
  };
  explicit OpenALOutput(std::shared_ptr<Device> device);
  unsigned BufferOf(const AudioClip& clip);
  void StartStream(Voice voice, const std::shared_ptr<const AudioClip>& clip, bool loop);
  // Fills `buffer` with the stream's next frames (from the start again when it loops); false at its end.
  bool Fill(Stream& stream, unsigned buffer);
  void Refill(Voice voice, Stream& stream);
  void EndStream(Voice voice);

  std::shared_ptr<Device> device_;
  std::map<Voice, Stream> streams_;
  std::vector<int16_t> scratch_;  // one chunk of samples, reused
};

}  // namespace Engine
