/*
 * Routes sound to the installed output, or to a silent fallback, and passes the kept volume on to
 * whichever is in use.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/SilentAudioOutput.h"

namespace Engine {
namespace {

AudioOutput* installed = nullptr;

}  // namespace

AudioOutput& Audio::output() {
  static SilentAudioOutput fallback;
  return installed ? *installed : fallback;
}

void Audio::SetOutput(AudioOutput* output) {
  installed = output;
  // A new output takes over the volume set earlier.
  Audio::output().SetMasterGain(volume_);
}

void Audio::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  output().SetMasterGain(volume_);
}

}  // namespace Engine
