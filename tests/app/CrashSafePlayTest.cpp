// Self-play killed with SIGKILL at random moments, again and again on one data folder, as a phone's
// system kills a game: after every kill the save must read cleanly and hold every level that was
// reported complete, with at least the coins that level reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/app/support/SavedProgress.h"
#include "tests/app/support/SelfPlay.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::Testing::LevelLine;
using Engine::Testing::SavedProgress;
using Engine::Testing::SelfPlay;

constexpr int kKills = 50;

// Where a run is killed: at a random moment of its first 2.2 seconds (the store opening, a level
// loading, peeling, sticking: the debug build completes a level in about two and a half), or, one run in
// three, at a random moment of the 0.4 seconds after its first level is reported complete, while the
// game saves the level, pays the coins and starts the next one.
struct KillMoment {
  bool afterALevel;
  double seconds;
};

KillMoment DrawKillMoment(std::mt19937& random) {
  if (std::bernoulli_distribution(1.0 / 3)(random))
    return {true, std::uniform_real_distribution<double>(0, 0.4)(random)};
  return {false, std::uniform_real_distribution<double>(0.05, 2.2)(random)};
}

// Plays until the moment comes and kills the game; the last level line it printed, if any.
std::optional<LevelLine> PlayAndKill(const std::filesystem::path& folder, const KillMoment& moment) {
  SelfPlay game(folder, 1000);
  std::optional<LevelLine> reported;
  auto killAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(moment.seconds);
  if (moment.afterALevel) {
    reported = game.NextLevel(120);
    EXPECT_TRUE(reported) << "no level completed: " << game.Errors();
    killAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(moment.seconds);
  }
  for (;;) {
    const double left = std::chrono::duration<double>(killAt - std::chrono::steady_clock::now()).count();
    const std::optional<LevelLine> level = left > 0 ? game.NextLevel(left) : std::nullopt;
    if (!level) break;
    reported = level;
  }
  game.Kill();
  return reported;
}

// Every sticker a surface held before is still there, in its place in the order of sticking.
void ExpectNoStickerLost(const SavedProgress& before, const SavedProgress& after) {
  for (size_t room = 0; room < after.surfaces.size(); ++room) {
    const std::vector<std::string>& was = before.surfaces[room];
    const std::vector<std::string>& is = after.surfaces[room];
    EXPECT_TRUE(is.size() >= was.size() && std::equal(was.begin(), was.end(), is.begin()))
        << "room " << room + 1 << " had " << was.size() << " stickers and has " << is.size();
  }
  // A sticker must not be doubled either (a level replayed after a kill during colouring sticks it
  // again): that check joins here, on the same surfaces, once the surface keeps one entry per level.
}

TEST(CrashSafePlayTest, SelfPlayKilledAtRandomMomentsNeverLosesProgress) {
  const Engine::Testing::TempFolder folder("crash-safe-play");
  const std::filesystem::path save = folder.path() / "save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill moments drawn with seed " + std::to_string(seed));
  std::mt19937 random(seed);

  SavedProgress last = SavedProgress::Read(save);
  LevelLine lastReported;
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    if (const std::optional<LevelLine> reported = PlayAndKill(folder.path(), DrawKillMoment(random))) {
      lastReported = *reported;
    }
    const SavedProgress saved = SavedProgress::Read(save);
    ASSERT_TRUE(saved.intact) << "the save does not read cleanly after the kill";
    EXPECT_GE(saved.completed, last.completed) << "the completed count went down";
    EXPECT_GE(saved.completed, lastReported.level) << "a level reported complete was not saved";
    EXPECT_GE(saved.coins, static_cast<float>(lastReported.coins))
        << "fewer coins than the last level stored";
    ExpectNoStickerLost(last, saved);
    last = saved;
  }
  // The game still starts and plays on from where the kills left it.
  SelfPlay game(folder.path(), 1);
  const std::optional<LevelLine> next = game.NextLevel(120);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->level, last.completed + 1);
  EXPECT_EQ(game.Finish(), 0);
  RecordProperty("levelsCompleteAfterTheKills", last.completed);
}

}  // namespace
