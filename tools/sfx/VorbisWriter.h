// Writes 16-bit mono PCM samples as an Ogg Vorbis file, the form the build gives every synthesised
// sound: a tenth of the WAV's size for a download, decoded by the game (the music as it plays). Used by
// sticker-sfx only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Quality 0.5 of libvorbis's scale from -0.1 to 1 (about 80 kbit/s for mono): no audible loss on the
// synthesised voices, which are soft tones with little above 10 kHz.
bool WriteVorbis(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate);
