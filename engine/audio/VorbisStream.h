// The samples of an Ogg Vorbis file (the background music, a tenth of its PCM size), decoded by
// stb_vorbis a piece at a time as they are played (see SoundStream), with the file kept open between
// reads. Owned by its clip and shared with the audio output that plays it. Never writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundStream.h"

struct stb_vorbis;

namespace Engine {

class VorbisStream final : public SoundStream {
 public:
  // The file at `path`; none with `error` set when it cannot be read or is not Ogg Vorbis of one or
  // two channels.
  static std::shared_ptr<VorbisStream> Open(const std::filesystem::path& path, std::string& error);
  VorbisStream(std::filesystem::path path, stb_vorbis* decoder);
  ~VorbisStream() override;
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int channels() const override { return channels_; }
  int frequency() const override { return frequency_; }
  int64_t frameCount() const override { return frames_; }
  int Read(int64_t start, int frames, std::vector<int16_t>& out) override;

 private:
  std::filesystem::path path_;
  stb_vorbis* decoder_;
  int channels_ = 1;
  int frequency_ = 1;
  int64_t frames_ = 0;
  int64_t position_ = 0;  // the frame the decoder reads next
  bool reportedFault_ = false;
};

}  // namespace Engine
