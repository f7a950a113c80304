/*
 * Turns a sound file into a clip that either holds all its samples decoded or keeps a stream to
 * read them from. The registered loader picks the reader by the file's extension, and each reader
 * compares the sound's length with kStreamLongerThan: a longer sound keeps its stream, the rest
 * are decoded whole. A reader that fails returns none and puts the reason in `error`, which the
 * loader logs with the path.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/VorbisStream.h"
#include "engine/audio/WavStream.h"
#include "engine/core/Log.h"
#include "engine/serialize/JsonFile.h"

namespace Engine {
namespace {

// Enough of a file's start for its header, whatever chunks an editor put before the samples.
constexpr size_t kHeadBytes = 64 * 1024;

// Opens the file at its end so that tellg gives the size; a failed tellg (-1) counts as 0. A file
// of up to kHeadBytes comes back whole.
bool ReadHead(const std::filesystem::path& path, std::string& head, uint64_t& fileSize) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  fileSize = static_cast<uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
  head.resize(static_cast<size_t>(std::min<uint64_t>(fileSize, kHeadBytes)));
  file.seekg(0);
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  return static_cast<size_t>(file.gcount()) == head.size();
}

}  // namespace

// Raising the channels to at least 1 keeps the division for the frame count valid: 1000 samples in
// 2 channels make 500 frames.
AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 1 : frequency),
      frames_(static_cast<int>(samples_.size()) / channels_) {}

// `stream` must not be null, as it is dereferenced here.
AudioClip::AudioClip(std::shared_ptr<SoundStream> stream)
    : stream_(std::move(stream)),
      channels_(std::max(stream_->channels(), 1)),
      frequency_(std::max(stream_->frequency(), 1)),
      frames_(static_cast<int>(stream_->frameCount())) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& bytes, std::string& error) {
  WavLayout layout;
  if (!WavLayout::Parse(bytes, bytes.size(), layout, error)) return nullptr;
  // The data size is in bytes: 1000 bytes at 16 bits make 1000 / 2 = 500 samples, all channels
  // together.
  std::vector<int16_t> samples(layout.dataSize / (layout.bits / 8));
  layout.Decode(bytes.data() + layout.dataOffset, samples.size(), samples.data());
  return std::make_shared<AudioClip>(std::move(samples), layout.channels, layout.frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(const std::filesystem::path& path, std::string& error) {
  std::string head;
  uint64_t fileSize = 0;
  if (!ReadHead(path, head, fileSize)) {
    error = "cannot read the file";
    return nullptr;
  }
  WavLayout layout;
  std::string headError;
  // The true file size goes in because the head may stop before the samples do. A head that does
  // not parse is no failure yet: the whole file is tried below, and that error is the one
  // reported.
  if (WavLayout::Parse(head, fileSize, layout, headError) && layout.seconds() > kStreamLongerThan)
    return std::make_shared<AudioClip>(std::make_shared<WavStream>(path, layout));
  std::string bytes;
  // Equal sizes mean the head is already the whole file, which saves a second read.
  if (head.size() == fileSize) {
    bytes = std::move(head);
  } else if (!ReadWholeFile(path, bytes)) {
    error = "cannot read the file";
    return nullptr;
  }
  return FromWav(bytes, error);
}

std::shared_ptr<AudioClip> AudioClip::FromVorbisFile(const std::filesystem::path& path, std::string& error) {
  std::shared_ptr<VorbisStream> stream = VorbisStream::Open(path, error);
  if (!stream) return nullptr;
  const auto frames = static_cast<int>(stream->frameCount());
  if (static_cast<float>(frames) > kStreamLongerThan * static_cast<float>(stream->frequency()))
    return std::make_shared<AudioClip>(std::move(stream));
  std::vector<int16_t> samples;
  if (stream->Read(0, frames, samples) != frames) {
    error = "the file ends before its stated length";
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(samples), stream->channels(), stream->frequency());
}

void AudioClip::Register(AssetDatabase& assets) {
  assets.RegisterLoader<AudioClip>(
      {"audio clip",
       // The baked sounds are all Vorbis: looked for first, each load finds its file at the first try.
       ".ogg",
       [](AssetDatabase&, const AssetFile& file) -> std::shared_ptr<void> {
         std::string error;
         // The database may have found either extension, so the path decides, not the loader's
         // first choice.
         std::shared_ptr<AudioClip> clip = file.path.extension() == ".ogg" ? FromVorbisFile(file.path, error)
                                                                           : FromWavFile(file.path, error);
         if (!clip) {
           Log::Error("The audio clip " + file.path.string() + " cannot be used: " + error);
           return nullptr;
         }
         return clip;
       },
       {},
       nullptr,
       nullptr,
       {".wav"}});
}

}  // namespace Engine
