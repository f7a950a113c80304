// The samples of a long sound (the background music), read a piece at a time as it plays instead of
// being held in memory whole: a PCM WAV file (WavStream) or an Ogg Vorbis one (VorbisStream). Owned by
// its clip and shared with the audio output that plays it; read on the main thread only. Never writes.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class SoundStream {
 public:
  virtual ~SoundStream() = default;

  virtual int channels() const = 0;   // 1 or 2
  virtual int frequency() const = 0;  // frames per second
  virtual int64_t frameCount() const = 0;

  // Up to `frames` frames from frame `start` on, as interleaved 16-bit samples in `out` (resized to
  // fit); returns the frames read: fewer at the end of the sound, 0 past it. A file that can no longer
  // be read gives 0, with one error naming it.
  virtual int Read(int64_t start, int frames, std::vector<int16_t>& out) = 0;
};

}  // namespace Engine
