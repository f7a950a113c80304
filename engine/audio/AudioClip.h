// A sound held in memory as 16-bit PCM, read from a WAV file of the content folder. Shared by the
// audio sources that play it; the audio output keeps its own copy of the samples (a device buffer)
// attached to the clip and released with it. Never changes after loading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class AssetDatabase;

class AudioClip final : public Asset {
 public:
  // Interleaved samples; `channels` is 1 or 2.
  AudioClip(std::vector<int16_t> samples, int channels, int frequency);

  // A WAV file's bytes (PCM, 8 or 16 bits, mono or stereo); none with `error` set when it is not one.
  static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, std::string& error);
  static void Register(AssetDatabase& assets);

  const std::vector<int16_t>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // samples per second, per channel
  int sampleCount() const { return static_cast<int>(samples_.size()) / channels_; }
  float length() const {
    return static_cast<float>(sampleCount()) / static_cast<float>(frequency_);
  }  // seconds

  // The output's own form of the clip (a device buffer), made on first play. Audio outputs only.
  std::shared_ptr<void>& outputData() const { return outputData_; }

 private:
  std::vector<int16_t> samples_;
  int channels_;
  int frequency_;
  mutable std::shared_ptr<void> outputData_;
};

}  // namespace Engine
