/*
 * Makes and removes one test's directory. Process id and a random number form its name, and
 * anything already there is cleared first. The destructor discards errors, because an exception
 * leaving it would end the program.
 */
#include "tests/support/TempFolder.h"

#include <fstream>
#include <random>

#include <unistd.h>

namespace Engine::Testing {

TempFolder::TempFolder(const std::string& tag) {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("sticker-room-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(random()));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(path_ / name) << text;
}

}  // namespace Engine::Testing
