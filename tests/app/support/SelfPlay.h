// The game's executable playing by itself (`--headless --autoplay N`) in a process of its own, for tests
// that kill it at any moment or change its disk while it plays. Its level lines are read as they are
// printed; its standard error is kept in a file of its own. Owned by one test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {

// One "level-complete level=L sticker=S reward=R coins=C stuck=K" line of self-play.
struct LevelLine {
  int level = 0, sticker = 0, reward = 0, coins = 0, stuck = 0;
};
std::optional<LevelLine> ParseLevelLine(const std::string& line);

class SelfPlay {
 public:
  // Starts the game on `dataFolder` to play `levels` levels, with `extraArgs` after the usual flags.
  SelfPlay(const std::filesystem::path& dataFolder, int levels,
           const std::vector<std::string>& extraArgs = {});

  // The next level line, skipping other output; none once the game has ended or after `seconds`.
  std::optional<LevelLine> NextLevel(double seconds);
  // Waits for the game to end: its exit code (128 + the signal when killed).
  int Finish() { return process_.Wait(); }
  void Kill();
  // Everything the game wrote to standard error so far.
  std::string Errors() const;
  // How many of the errors it logged ("error: " lines of its standard error) contain `part`.
  int ErrorLinesMentioning(const std::string& part) const;

 private:
  TempFolder errorFolder_;
  ChildProcess process_;
};

}  // namespace Engine::Testing
