/*
 * Reads a piece of a WAV file by working out its byte position from the layout, then decodes it to
 * 16-bit samples. The file is opened by the first Read rather than by the constructor.
 */
#include "engine/audio/WavStream.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

WavStream::WavStream(std::filesystem::path path, const WavLayout& layout)
    : path_(std::move(path)), layout_(layout) {}

int WavStream::Read(int64_t start, int frames, std::vector<int16_t>& out) {
  out.clear();
  const int64_t count = std::min<int64_t>(frames, layout_.frameCount() - start);
  if (start < 0 || count <= 0) return 0;
  if (!file_.is_open()) file_.open(path_, std::ios::binary);
  const auto frameBytes = static_cast<uint64_t>(layout_.frameBytes());
  bytes_.resize(static_cast<size_t>(count) * frameBytes);
  // Error flags left by an earlier failure would make the seek and the read fail as well.
  file_.clear();
  // With samples from byte 44 and 4-byte frames (16-bit stereo), frame 1000 lies at byte 4044.
  file_.seekg(static_cast<std::streamoff>(layout_.dataOffset + static_cast<uint64_t>(start) * frameBytes));
  file_.read(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  // `count` already ends at the last frame, so a short read is a fault and none of it is returned.
  if (!file_ || static_cast<size_t>(file_.gcount()) != bytes_.size()) {
    if (!reportedFault_)
      Log::Error("The streamed sound " + path_.string() +
                 " can no longer be read: it stays silent; check that the content folder is intact");
    reportedFault_ = true;
    return 0;
  }
  out.resize(static_cast<size_t>(count) * static_cast<size_t>(layout_.channels));
  layout_.Decode(bytes_.data(), out.size(), out.data());
  return static_cast<int>(count);
}

}  // namespace Engine
