/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it at once.
 */
#include "tools/sfx/WavWriter.h"

#include <fstream>
#include <string>

namespace {

// Lowest byte first, as WAV asks, whatever the machine's own byte order.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate) {
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The size of all that follows this field: the header's other 36 bytes and the samples.
  Put(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(sampleRate), 4);
  Put(out, static_cast<uint32_t>(sampleRate) * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataSize, 4);
  for (int16_t sample : samples) Put(out, static_cast<uint16_t>(sample), 2);
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  file << out;
  return static_cast<bool>(file);
}
