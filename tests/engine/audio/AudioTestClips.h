// WAV bytes for the audio tests.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Testing {

// A WAV file of `frames` frames of silence in the given format.
std::string WavBytes(int channels, int bits, int frequency, int frames);

}  // namespace Engine::Testing
