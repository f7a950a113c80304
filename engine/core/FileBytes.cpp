#include "engine/core/FileBytes.h"

#include <algorithm>
#include <fstream>

namespace Engine {

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out) {
  out.clear();
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  out.resize(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(file.gcount()));
  return true;
}

}  // namespace Engine
