#include "engine/core/FileBytes.h"

#include <fstream>
#include <system_error>

namespace Engine {
namespace {

// A folder opens as a stream on Linux, reports a size of 2^63 and throws from its first read
// through a stream buffer; only a regular file of a sane size is opened at all.
template <class Bytes>
bool ReadInto(const std::filesystem::path& path, Bytes& out) {
  out.clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.resize(static_cast<size_t>(size));
  // istream::read turns a failing read into a state, never an exception.
  file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(file.gcount()));
  return !file.bad();
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out) {
  return ReadInto(path, out);
}

bool ReadFileBytes(const std::filesystem::path& path, std::string& out) {
  return ReadInto(path, out);
}

}  // namespace Engine
