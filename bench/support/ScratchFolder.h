// A folder of one benchmark run's own under the system's temporary folder, for the files a benchmark
// writes and reads back. Its name is made unique when it is created, so that parallel runs and other
// checkouts never share one; it is removed with everything in it when it goes.
#pragma once

#include <filesystem>
#include <string>

namespace Bench {

class ScratchFolder {
 public:
  // `tag` says what the folder is for ("content-bench") in its name.
  explicit ScratchFolder(const std::string& tag);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Bench
