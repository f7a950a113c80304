#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/serialize/JsonFile.h"

namespace Engine {
namespace {

uint32_t ReadU32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint16_t ReadU16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

struct WavFormat {
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

std::vector<int16_t> ToSamples(const std::string& bytes, size_t at, size_t size, int bits) {
  std::vector<int16_t> samples(size / (bits / 8));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = bits == 16 ? static_cast<int16_t>(ReadU16(bytes, at + 2 * i))
                            : static_cast<int16_t>((static_cast<uint8_t>(bytes[at + i]) - 128) << 8);
  }
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 1 : frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& bytes, std::string& error) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    error = "not a WAV file (no RIFF/WAVE header)";
    return nullptr;
  }
  WavFormat format;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    if (body + size > bytes.size()) break;
    if (id == "fmt " && size >= 16) {
      if (ReadU16(bytes, body) != 1) {
        error = "only uncompressed PCM WAV files are supported";
        return nullptr;
      }
      format = {ReadU16(bytes, body + 2), static_cast<int>(ReadU32(bytes, body + 4)),
                ReadU16(bytes, body + 14)};
    } else if (id == "data") {
      if ((format.channels != 1 && format.channels != 2) || (format.bits != 8 && format.bits != 16) ||
          format.frequency <= 0) {
        error = "a WAV file needs a mono or stereo, 8 or 16-bit \"fmt \" chunk before its data";
        return nullptr;
      }
      return std::make_shared<AudioClip>(ToSamples(bytes, body, size, format.bits), format.channels,
                                         format.frequency);
    }
    at = body + size + (size & 1);
  }
  error = "the WAV file has no complete data chunk";
  return nullptr;
}

void AudioClip::Register(AssetDatabase& assets) {
  assets.RegisterLoader<AudioClip>(
      {"audio clip",
       ".wav",
       [](AssetDatabase&, const AssetFile& file) -> std::shared_ptr<void> {
         std::string bytes, error;
         if (!ReadWholeFile(file.path, bytes)) error = "cannot read the file";
         std::shared_ptr<AudioClip> clip = error.empty() ? FromWav(bytes, error) : nullptr;
         if (!clip) {
           Log::Error("The audio clip " + file.path.string() + " cannot be used: " + error);
           return nullptr;
         }
         return clip;
       },
       {}});
}

}  // namespace Engine
