/*
 * Builds WAV files in memory as a 44-byte PCM header followed by samples. Both public builders
 * work out the data size first, because the header states it before any sample is written.
 */
#include "tests/engine/audio/AudioTestClips.h"

namespace Engine::Testing {
namespace {

// Appends the low byte first, as WAV requires on any host: 44100 in four bytes becomes 44 AC 00
// 00.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The header of a file of `dataSize` bytes of samples in that format.
std::string WavHeader(int channels, int bits, int frequency, uint32_t dataSize) {
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  Put(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, static_cast<uint32_t>(frequency), 4);
  Put(out, static_cast<uint32_t>(frequency * channels * bits / 8), 4);
  Put(out, static_cast<uint32_t>(channels * bits / 8), 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  out += "data";
  Put(out, dataSize, 4);
  return out;
}

}  // namespace

std::string WavBytes(int channels, int bits, int frequency, int frames) {
  const auto dataSize = static_cast<uint32_t>(frames * channels * bits / 8);
  return WavHeader(channels, bits, frequency, dataSize) + std::string(dataSize, bits == 8 ? '\x80' : '\0');
}

int16_t RampSample(int64_t index) {
  // Runs from -10000 to 10010, then repeats at index 20011, so a read off by one sample shows.
  return static_cast<int16_t>(index % 20011 - 10000);
}

std::string RampWavBytes(int channels, int frequency, int frames) {
  const auto samples = static_cast<int64_t>(frames) * channels;
  std::string out = WavHeader(channels, 16, frequency, static_cast<uint32_t>(samples * 2));
  for (int64_t i = 0; i < samples; ++i) Put(out, static_cast<uint16_t>(RampSample(i)), 2);
  return out;
}

}  // namespace Engine::Testing
