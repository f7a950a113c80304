// WAV bytes for the audio tests.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Testing {

// A WAV file of `frames` frames of silence in the given format.
std::string WavBytes(int channels, int bits, int frequency, int frames);
// A WAV file whose 16-bit sample i (counting across channels) is RampSample(i), so that a read from
// any place can be checked.
std::string RampWavBytes(int channels, int frequency, int frames);
int16_t RampSample(int64_t index);

}  // namespace Engine::Testing
