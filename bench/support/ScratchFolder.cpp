#include "bench/support/ScratchFolder.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace Bench {

ScratchFolder::ScratchFolder(const std::string& tag) {
  const std::filesystem::path pattern =
      std::filesystem::temp_directory_path() / ("sticker-room-" + tag + "-XXXXXX");
  std::vector<char> name(pattern.native().begin(), pattern.native().end());
  name.push_back('\0');
  // Without a folder of its own the benchmark would write where another run reads: it stops here.
  if (!mkdtemp(name.data()))
    throw std::filesystem::filesystem_error("no scratch folder for the benchmark (check TMPDIR)", pattern,
                                            std::error_code(errno, std::generic_category()));
  path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Bench
