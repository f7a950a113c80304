#include "tests/engine/audio/AudioTestClips.h"

namespace Engine::Testing {
namespace {

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string WavBytes(int channels, int bits, int frequency, int frames) {
  const uint32_t dataSize = static_cast<uint32_t>(frames * channels * bits / 8);
  std::string out = "RIFF";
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
  out += std::string(dataSize, bits == 8 ? '\x80' : '\0');
  return out;
}

}  // namespace Engine::Testing
