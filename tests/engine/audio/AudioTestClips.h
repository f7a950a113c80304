// WAV bytes and clips for the audio tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine::Testing {

// A WAV file of `frames` frames of silence in the given format.
std::string WavBytes(int channels, int bits, int frequency, int frames);
// A mono clip lasting `seconds` at 1000 samples per second.
std::shared_ptr<AudioClip> ClipOf(float seconds);

}  // namespace Engine::Testing
