// Reads a whole file into memory in one read (a stream iterator over its bytes costs milliseconds for
// a texture). Plain functions that never throw; they log nothing, so that each caller names the fix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// No file the game reads is near this; a larger one is refused rather than exhausting memory.
inline constexpr uintmax_t kMaxFileBytes = uintmax_t(1) << 30;

// False, with `out` empty, when the path is not a regular file (missing, a folder), is larger than
// kMaxFileBytes or cannot be opened.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out);
bool ReadFileBytes(const std::filesystem::path& path, std::string& out);

}  // namespace Engine
