// A sound read from a WAV or Ogg Vorbis file of the content folder: held in memory as 16-bit PCM, or,
// when it is long (the background music), streamed from its file as it plays. Shared by the audio sources
// that play it; the audio output keeps its own form of a held clip (a device buffer) attached to the clip and
// released with it. Never changes after loading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/SoundStream.h"

namespace Engine {

class AssetDatabase;

class AudioClip final : public Asset {
 public:
  // Files of sound longer than this are streamed rather than held whole.
  static constexpr float kStreamLongerThan = 10;  // seconds

  // Interleaved samples; `channels` is 1 or 2.
  AudioClip(std::vector<int16_t> samples, int channels, int frequency);
  // A clip that reads its samples from `stream` as it plays; samples() is empty.
  explicit AudioClip(std::shared_ptr<SoundStream> stream);

  // A WAV file's bytes (PCM, 8 or 16 bits, mono or stereo); none with `error` set when it is not one.
  static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, std::string& error);
  // The WAV file at `path`: streamed when longer than kStreamLongerThan, else read whole; none with
  // `error` set when it cannot be read or is not a playable WAV.
  static std::shared_ptr<AudioClip> FromWavFile(const std::filesystem::path& path, std::string& error);
  // The Ogg Vorbis file at `path`, streamed or decoded whole as FromWavFile decides; none with `error`
  // set when it cannot be read or decoded.
  static std::shared_ptr<AudioClip> FromVorbisFile(const std::filesystem::path& path, std::string& error);
  // Registers the loader of "Sounds/Name": Name.ogg (what the content bake makes), or else Name.wav.
  static void Register(AssetDatabase& assets);

  // Held clips only; empty for a streamed one.
  const std::vector<int16_t>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // samples per second, per channel
  int sampleCount() const { return frames_; }   // frames: samples per channel
  float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }  // seconds
  bool streamed() const { return stream_ != nullptr; }
  // The samples' source of a streamed clip; none for a held one.
  SoundStream* stream() const { return stream_.get(); }

  // The output's own form of the clip (a device buffer), made on first play. Audio outputs only.
  std::shared_ptr<void>& outputData() const { return outputData_; }

 private:
  std::vector<int16_t> samples_;
  std::shared_ptr<SoundStream> stream_;
  int channels_;
  int frequency_;
  int frames_;
  mutable std::shared_ptr<void> outputData_;
};

}  // namespace Engine
