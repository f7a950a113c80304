// Where the samples of a PCM WAV file lie and how they are laid out, read from the file's first bytes
// alone: the in-memory clips and the streamed ones share this one reading of the header. Plain data;
// it reads nothing itself and logs nothing, so that each caller names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

struct WavLayout {
  int channels = 0;         // 1 or 2
  int frequency = 0;        // frames per second
  int bits = 0;             // 8 or 16 per sample
  uint64_t dataOffset = 0;  // bytes from the start of the file to the first sample
  uint64_t dataSize = 0;    // bytes of samples

  int frameBytes() const { return channels * bits / 8; }
  int64_t frameCount() const { return frameBytes() > 0 ? static_cast<int64_t>(dataSize / frameBytes()) : 0; }
  float seconds() const {
    return frequency > 0 ? static_cast<float>(frameCount()) / static_cast<float>(frequency) : 0;
  }

  // Turns `samples` samples of this layout's width, starting at `bytes`, into 16-bit ones (8-bit
  // silence, 128, becomes 0).
  void Decode(const char* bytes, size_t samples, int16_t* out) const;

  // Reads the layout from `head`, the file's first bytes (all of them or only the start), where the
  // file is `fileSize` bytes long. False with `error` set when it is not a playable WAV, or when the
  // data chunk does not begin within `head`.
  static bool Parse(const std::string& head, uint64_t fileSize, WavLayout& layout, std::string& error);
};

}  // namespace Engine
