/*
 * Decodes an Ogg Vorbis file through one stb_vorbis decoder that stays open as long as the stream
 * lives. Open creates the decoder and hands it to the stream, whose destructor closes it. Read
 * carries on where the last one ended and seeks only when asked for a different frame.
 */
#include "engine/audio/VorbisStream.h"

#include <algorithm>

#include "engine/core/Log.h"

// Debian's libstb holds the implementation; the browser build compiles it in (cmake/web).
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

std::shared_ptr<VorbisStream> VorbisStream::Open(const std::filesystem::path& path, std::string& error) {
  int code = 0;
  stb_vorbis* decoder = stb_vorbis_open_filename(path.string().c_str(), &code, nullptr);
  if (!decoder) {
    error = "not a readable Ogg Vorbis file (stb_vorbis error " + std::to_string(code) + ")";
    return nullptr;
  }
  // The stream owns the decoder from here on, so the early return below closes it too.
  auto stream = std::make_shared<VorbisStream>(path, decoder);
  if (stream->channels() < 1 || stream->channels() > 2 || stream->frameCount() <= 0) {
    error = "an Ogg Vorbis file with " + std::to_string(stream->channels()) + " channels and " +
            std::to_string(stream->frameCount()) + " frames: export it as mono or stereo sound";
    return nullptr;
  }
  return stream;
}

VorbisStream::VorbisStream(std::filesystem::path path, stb_vorbis* decoder)
    : path_(std::move(path)), decoder_(decoder) {
  const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
  channels_ = info.channels;
  // At least 1, because lengths in seconds are found by dividing by it.
  frequency_ = std::max(1, static_cast<int>(info.sample_rate));
  frames_ = stb_vorbis_stream_length_in_samples(decoder_);
}

VorbisStream::~VorbisStream() {
  stb_vorbis_close(decoder_);
}

int VorbisStream::Read(int64_t start, int frames, std::vector<int16_t>& out) {
  out.clear();
  // Asking for 1000 frames at 44000 of 44100 gives 100; a start at or past the end gives 0 or
  // less.
  const int64_t count = std::min<int64_t>(frames, frames_ - start);
  if (start < 0 || count <= 0) return 0;
  // After a failed seek position_ is -1, which no valid start equals, so the next read seeks
  // again.
  const bool placed = start == position_ || stb_vorbis_seek(decoder_, static_cast<unsigned>(start)) != 0;
  out.resize(static_cast<size_t>(count * channels_));
  int64_t read = 0;
  while (placed && read < count) {
    // The size goes in as samples over all channels but the result comes back as frames, hence the
    // scaling by channels_.
    const int got = stb_vorbis_get_samples_short_interleaved(
        decoder_, channels_, out.data() + read * channels_, static_cast<int>((count - read) * channels_));
    if (got <= 0) break;
    read += got;
  }
  position_ = placed ? start + read : -1;
  out.resize(static_cast<size_t>(read * channels_));
  // A read that breaks off after some frames returns those without an error.
  if (read == 0 && !reportedFault_) {
    Log::Error("The streamed sound " + path_.string() +
               " can no longer be decoded: it stays silent; check that the content folder is intact");
    reportedFault_ = true;
  }
  return static_cast<int>(read);
}

}  // namespace Engine
