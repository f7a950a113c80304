// The audio of the running game: its output and the global volume (0 to 1) on top of every source.
// The runtime installs the output; the ads manager sets the volume to 0 while an ad is on screen.
// With no output installed, a silent one is used, so that sources always work.
#pragma once

#include "engine/audio/AudioOutput.h"

namespace Engine {

class Audio {
 public:
  static AudioOutput& output();
  // The runtime only: the output of this run (none: back to the built-in silent one).
  static void SetOutput(AudioOutput* output);

  static float volume() { return volume_; }
  static void SetVolume(float volume);  // clamped to 0 to 1

 private:
  static inline float volume_ = 1;
};

}  // namespace Engine
