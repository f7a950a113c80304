/*
 * Starts the game as a child process and follows its play through the lines it prints. NextLevel
 * picks the level lines out of standard output, while standard error goes to a file in a temporary
 * folder that Errors rereads from the start on each call. Finish or Kill ends the run by waiting
 * for the process.
 */
#include "tests/app/support/SelfPlay.h"

#include <signal.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace Engine::Testing {
namespace {

std::vector<std::string> SelfPlayArgs(const std::filesystem::path& dataFolder, int levels,
                                      const std::vector<std::string>& extraArgs) {
  // Self-play spends nothing, so that every coin the levels report is a coin the save must hold.
  std::vector<std::string> args{"--headless", "--autoplay", std::to_string(levels), "--shop",
                                "no",         "--data-dir", dataFolder.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return args;
}

}  // namespace

std::optional<LevelLine> ParseLevelLine(const std::string& line) {
  static const std::regex format(
      R"(level-complete level=(\d+) sticker=(\d+) reward=(\d+) coins=(\d+) stuck=(\d+))");
  std::smatch m;
  // The whole line must match, so a level line with text before or after it is passed over.
  if (!std::regex_match(line, m, format)) return std::nullopt;
  return LevelLine{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
}

// The folder is declared before the process, so it exists when the child's standard error is
// opened in it and is removed only after the process member has gone.
SelfPlay::SelfPlay(const std::filesystem::path& dataFolder, int levels,
                   const std::vector<std::string>& extraArgs)
    : errorFolder_("self-play-errors"),
      process_(STICKER_ROOM_EXECUTABLE, SelfPlayArgs(dataFolder, levels, extraArgs),
               errorFolder_.path() / "stderr") {}

std::optional<LevelLine> SelfPlay::NextLevel(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Worked out afresh for each line, so that other output cannot stretch the wait beyond the one
    // deadline.
    const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    const std::optional<std::string> line = process_.ReadLine(left);
    if (!line) return std::nullopt;
    if (std::optional<LevelLine> level = ParseLevelLine(*line)) return level;
  }
}

void SelfPlay::Kill() {
  process_.Signal(SIGKILL);
  // Waiting after the signal means the game has ended when Kill returns, so a test can then look
  // at the save undisturbed.
  process_.Wait();
}

std::string SelfPlay::Errors() const {
  std::ifstream in(errorFolder_.path() / "stderr");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int SelfPlay::ErrorLinesMentioning(const std::string& part) const {
  std::istringstream in(Errors());
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    // The prefix must stand at the very start of the line; a line that mentions `part` twice still
    // counts once.
    if (line.rfind("error: ", 0) == 0 && line.find(part) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace Engine::Testing
