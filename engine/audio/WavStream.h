// The samples of a long PCM WAV file, read from the file a piece at a time as they are played (see
// SoundStream), keeping the file open between reads. Owned by its clip and shared with the audio
// output that plays it. Never writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SoundStream.h"
#include "engine/audio/WavLayout.h"

namespace Engine {

class WavStream final : public SoundStream {
 public:
  WavStream(std::filesystem::path path, const WavLayout& layout);

  const std::filesystem::path& path() const { return path_; }
  const WavLayout& layout() const { return layout_; }

  int channels() const override { return layout_.channels; }
  int frequency() const override { return layout_.frequency; }
  int64_t frameCount() const override { return layout_.frameCount(); }
  int Read(int64_t start, int frames, std::vector<int16_t>& out) override;

 private:
  std::filesystem::path path_;
  WavLayout layout_;
  std::ifstream file_;
  std::string bytes_;  // the last read's raw bytes, reused
  bool reportedFault_ = false;
};

}  // namespace Engine
