// Writes 16-bit mono PCM samples as a WAV file, the form the game's audio clips are read from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate);
