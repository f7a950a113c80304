// Reads a whole binary file into memory in one read (a stream iterator over its bytes costs
// milliseconds for a texture). A plain function; it logs nothing, so that each caller names the fix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// False, with `out` empty, when the file cannot be opened.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out);

}  // namespace Engine
