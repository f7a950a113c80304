/*
 * Finds the samples of a WAV file by walking its RIFF chunks, and widens them to signed 16-bit.
 * Parse ends at the data chunk, which it accepts only after a fmt chunk with a playable format;
 * Decode relies on the sample width found there.
 */
#include "engine/audio/WavLayout.h"

namespace Engine {
namespace {

uint32_t ReadU32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  // Little-endian, so the last byte goes in first: 44 AC 00 00 (hex) gives 44100. The cast stops
  // bytes above 127 from being sign-extended.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint16_t ReadU16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

bool PlayableFormat(const WavLayout& layout) {
  return (layout.channels == 1 || layout.channels == 2) && (layout.bits == 8 || layout.bits == 16) &&
         layout.frequency > 0;
}

}  // namespace

void WavLayout::Decode(const char* bytes, size_t samples, int16_t* out) const {
  const auto* raw = reinterpret_cast<const uint8_t*>(bytes);
  for (size_t i = 0; i < samples; ++i) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
    out[i] = bits == 16 ? static_cast<int16_t>(raw[2 * i] | (raw[2 * i + 1] << 8))
                        : static_cast<int16_t>((raw[i] - 128) << 8);
  }
}

bool WavLayout::Parse(const std::string& head, uint64_t fileSize, WavLayout& layout, std::string& error) {
  if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) {
    error = "not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  layout = {};
  for (uint64_t at = 12; at + 8 <= head.size();) {
    const std::string id = head.substr(at, 4);
    const uint64_t size = ReadU32(head, at + 4);
    const uint64_t body = at + 8;
    // Compared with the file's size, not the head's, since the samples may run on far beyond
    // `head`.
    if (body + size > fileSize) break;
    if (id == "fmt " && size >= 16) {
      if (body + 16 > head.size()) break;
      if (ReadU16(head, body) != 1) {
        error = "only uncompressed PCM WAV files are supported";
        return false;
      }
      layout.channels = ReadU16(head, body + 2);
      layout.frequency = static_cast<int>(ReadU32(head, body + 4));
      layout.bits = ReadU16(head, body + 14);
    } else if (id == "data") {
      if (!PlayableFormat(layout)) {
        error = "a WAV file needs a mono or stereo, 8 or 16-bit \"fmt \" chunk before its data";
        return false;
      }
      layout.dataOffset = body;
      layout.dataSize = size;
      return true;
    }
    // Chunks are padded to an even length: a 5-byte body at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  error = "the WAV file has no complete data chunk";
  return false;
}

}  // namespace Engine
