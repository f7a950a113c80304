// Self-play killed with SIGKILL at random moments, again and again on one data folder, as a phone's
// system kills a game: after every kill the save must read cleanly and hold every level that was
// reported complete, with at least the coins that level reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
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

using Clock = std::chrono::steady_clock;

// Where runs are killed. Three runs in four die at a random moment of a level's first 1.5 s: the store
// opening, the level starting, peeling, the sticker stuck on the wall. The fourth dies at a random moment
// of the second around the level's end: the level saved, the win screen paying its coins, the next
// level chosen. The end is where the latest run that got there printed its first level line (the debug
// build takes about three seconds at four times the speed); until one has, a run waits for its line and
// dies within half a second of it.
struct KillPlan {
  double seconds;     // after the start, or after the first level line when `waitForLevel`
  bool waitForLevel;  // the level's end is not known yet
};

KillPlan DrawKillPlan(std::mt19937& random, std::optional<double> levelEnd) {
  const auto uniform = [&random](double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
  };
  if (!std::bernoulli_distribution(0.25)(random)) return {uniform(0.05, 1.5), false};
  if (!levelEnd) return {uniform(0, 0.5), true};
  return {uniform(std::max(0.05, *levelEnd - 0.5), *levelEnd + 0.5), false};
}

// One run of self-play on the folder, killed as planned.
struct KilledRun {
  std::optional<LevelLine> lastReported;  // the last level line it printed
  std::optional<double> levelEnd;         // seconds from its start to its first level line
};

KilledRun PlayAndKill(const std::filesystem::path& folder, const KillPlan& plan) {
  SelfPlay game(folder, 1000, {"--speed", "4"});
  KilledRun run;
  const Clock::time_point start = Clock::now();
  const auto note = [&](const std::optional<LevelLine>& level) {
    if (level && !run.levelEnd) run.levelEnd = std::chrono::duration<double>(Clock::now() - start).count();
    if (level) run.lastReported = level;
  };
  Clock::time_point killAt =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan.seconds));
  if (plan.waitForLevel) {
    note(game.NextLevel(120));
    EXPECT_TRUE(run.levelEnd) << "no level completed: " << game.Errors();
    killAt = Clock::now() +
             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan.seconds));
  }
  for (double left = 1; left > 0;) {
    left = std::chrono::duration<double>(killAt - Clock::now()).count();
    const std::optional<LevelLine> level = left > 0 ? game.NextLevel(left) : std::nullopt;
    if (!level) break;
    note(level);
  }
  game.Kill();
  return run;
}

// Every sticker of a completed level that a surface held before is still there, in its place in the
// order of sticking. (A sticker of a level still unfinished may be taken off: the level is played again.)
void ExpectNoStickerLost(const SavedProgress& before, const SavedProgress& after) {
  const auto was = before.CompletedStickers();
  const auto is = after.CompletedStickers();
  for (size_t room = 0; room < is.size(); ++room) {
    EXPECT_TRUE(is[room].size() >= was[room].size() &&
                std::equal(was[room].begin(), was[room].end(), is[room].begin()))
        << "room " << room + 1 << " had " << was[room].size() << " stickers of completed levels and has "
        << is[room].size();
  }
  // Nor is one doubled: a level played again after a kill in its colouring sticks its sticker again,
  // and the first one must have come off. Every level puts one sticker on one wall.
  std::map<int, int> perLevel;
  for (const auto& surface : after.surfaces) {
    for (const Engine::Testing::StuckSticker& sticker : surface) {
      if (sticker.level > 0) ++perLevel[sticker.level];
    }
  }
  for (const auto& [level, count] : perLevel) EXPECT_EQ(count, 1) << "stickers of level " << level;
}

TEST(CrashSafePlayTest, SelfPlayKilledAtRandomMomentsNeverLosesProgress) {
  const Engine::Testing::TempFolder folder("crash-safe-play");
  const std::filesystem::path save = folder.path() / "save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill moments drawn with seed " + std::to_string(seed));
  std::mt19937 random(seed);

  SavedProgress last = SavedProgress::Read(save);
  LevelLine lastReported;
  std::optional<double> levelEnd;
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const KilledRun killed = PlayAndKill(folder.path(), DrawKillPlan(random, levelEnd));
    if (killed.lastReported) lastReported = *killed.lastReported;
    if (killed.levelEnd) levelEnd = killed.levelEnd;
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
