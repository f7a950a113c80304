/*
 * Runs the game through the shell with its output sent to a temporary file, then reads that file
 * back and removes it. The two public functions differ only in the redirection they hand to Run.
 */
#include "tests/app/support/RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine::Testing {
namespace {

// Runs the executable with its output sent by `redirect` (given the capture file's path) and reads the
// capture back.
template <typename Redirect>
int Run(const std::string& arguments, std::string& captured, const std::string& environment,
        Redirect redirect) {
  // The process id keeps test processes running side by side from sharing a capture file.
  const auto log = std::filesystem::temp_directory_path() / ("sticker-room-run-" + std::to_string(getpid()));
  const std::string command =
      environment + " " + STICKER_ROOM_EXECUTABLE + " " + arguments + " " + redirect(log.string());
  const int status = std::system(command.c_str());
  std::ifstream file(log);
  captured.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  std::filesystem::remove(log);
  // A shell that did not exit normally has no exit code, so -1 stands for that.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunGame(const std::string& arguments, std::string& errors, const std::string& environment) {
  return Run(arguments, errors, environment,
             [](const std::string& log) { return "2>" + log + " >/dev/null"; });
}

int RunGamePrinting(const std::string& arguments, std::string& printed, const std::string& environment) {
  // The order matters: standard error is pointed at wherever standard output goes by then, which
  // is already the file.
  return Run(arguments, printed, environment, [](const std::string& log) { return ">" + log + " 2>&1"; });
}

}  // namespace Engine::Testing
