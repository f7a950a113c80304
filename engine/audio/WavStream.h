// The samples of a long WAV file (the background music), read from the file a piece at a time as they
// are played instead of being held in memory whole. Owned by its clip and shared with the audio output
// that plays it; reads on the main thread only, keeping the file open between reads. Never writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavLayout.h"

namespace Engine {

class WavStream {
 public:
  WavStream(std::filesystem::path path, const WavLayout& layout);

  const std::filesystem::path& path() const { return path_; }
  const WavLayout& layout() const { return layout_; }

  // Up to `frames` frames from frame `start` on, as interleaved 16-bit samples in `out` (resized to
  // fit); returns the frames read: fewer at the end of the file, 0 past it. A file that can no longer
  // be read gives 0, with one error naming it.
  int Read(int64_t start, int frames, std::vector<int16_t>& out);

 private:
  std::filesystem::path path_;
  WavLayout layout_;
  std::ifstream file_;
  std::string bytes_;  // the last read's raw bytes, reused
  bool reportedFault_ = false;
};

}  // namespace Engine
