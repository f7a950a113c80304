// The game while its save cannot be written: a disk that fills up during play, another program locking
// the save, a read-only data folder. Each time the player is told once, play goes on, and the save
// catches up once it can be written, losing no level and no coin. Then the data folder itself: a file in
// its place, or a second run of the game on it, stops the run with a clear message.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tests/app/support/RunAppWith.h"
#include "tests/app/support/SavedProgress.h"
#include "tests/app/support/SelfPlay.h"
#include "tests/support/ForeignLock.h"
#include "tests/support/SmallVolume.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Testing::ForeignLock;
using Engine::Testing::LevelLine;
using Engine::Testing::SavedProgress;
using Engine::Testing::SelfPlay;
using Engine::Testing::SmallVolume;

constexpr int kLevels = 3;
constexpr double kSecondsPerLevel = 60;  // far more than any build needs: a level that never ends fails

// Runs the game in this process with `args`; its exit code, and its standard error in `errors`.
int RunCapturingErrors(const std::vector<std::string>& args, std::string& errors) {
  testing::internal::CaptureStderr();
  const int code = Engine::Testing::RunAppWith(args);
  errors = testing::internal::GetCapturedStderr();
  return code;
}

// A trouble with the save during play: `start` makes it once `startAfter` levels are complete (0: before
// the game starts), and `end` ends it once `endAfter` are.
struct PlayTrouble {
  std::string name;
  int startAfter, endAfter;
  std::function<void(const fs::path&folder)> start, end;
};

// Plays kLevels levels through the trouble on a folder that already holds one completed level.
void PlayThrough(const PlayTrouble& trouble, const fs::path& folder) {
  SCOPED_TRACE(trouble.name);
  const fs::path save = folder / "save.db";
  int coins = 0;  // what the rewards add up to
  {
    SelfPlay first(folder, 1);
    const std::optional<LevelLine> level = first.NextLevel(kSecondsPerLevel);
    ASSERT_TRUE(level);
    coins = level->coins;
    ASSERT_EQ(first.Finish(), 0);
  }
  if (trouble.startAfter == 0) trouble.start(folder);
  SelfPlay game(folder, kLevels);
  LevelLine last;
  for (int played = 1; played <= kLevels; ++played) {
    const std::optional<LevelLine> level = game.NextLevel(kSecondsPerLevel);
    ASSERT_TRUE(level) << "level " << played << " did not end: " << game.Errors();
    EXPECT_EQ(level->level, played + 1) << "the saved progress was not loaded";
    coins += level->reward;
    EXPECT_EQ(level->coins, coins) << "a reward was lost while the save could not be written";
    last = *level;
    if (played == trouble.startAfter) trouble.start(folder);
    if (played == trouble.endAfter) trouble.end(folder);
  }
  EXPECT_EQ(game.Finish(), 0) << game.Errors();
  EXPECT_EQ(game.ErrorLinesMentioning(save.string()), 1) << "one clear error about the save:\n"
                                                         << game.Errors();
  EXPECT_EQ(game.Errors().find("moved"), std::string::npos) << game.Errors();
  EXPECT_EQ(game.Errors().find("damaged"), std::string::npos) << game.Errors();
  const SavedProgress saved = SavedProgress::Read(save);
  EXPECT_TRUE(saved.intact);
  EXPECT_EQ(saved.completed, last.level) << "the save did not catch up with the levels played";
  EXPECT_EQ(saved.coins, static_cast<float>(coins)) << "coins earned during the trouble were not saved";
}

TEST(SaveTroubleTest, AnotherProgramLockingTheSaveDuringPlayLosesNothing) {
  const Engine::Testing::TempFolder folder("trouble-lock");
  std::unique_ptr<ForeignLock> lock;
  PlayThrough({"another program locks the save", 1, 2,
               [&lock](const fs::path& dataFolder) {
                 lock = std::make_unique<ForeignLock>(dataFolder / "save.db", ForeignLock::Kind::Write);
                 EXPECT_TRUE(lock->held());
               },
               [&lock](const fs::path&) { lock.reset(); }},
              folder.path());
}

// Another program keeps the disk full: every block the game frees (its WAL emptied) is taken at once.
TEST(SaveTroubleTest, ADiskThatFillsDuringPlayLosesNothing) {
  SmallVolume volume(2 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  std::atomic<bool> full{false};
  std::thread filler;
  const auto fill = [&](const fs::path&) {
    full = true;
    filler = std::thread([&] {
      while (full) {
        volume.Fill();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  };
  const auto free = [&](const fs::path&) {
    full = false;
    filler.join();
    volume.Unfill();
  };
  PlayThrough({"the disk fills up", 1, 2, fill, free}, volume.path());
  if (filler.joinable()) free(volume.path());
}

// The kernel refuses to make a disk read-only while a file on it is open for writing: this folder is
// read-only from the start, and becomes writable during play.
TEST(SaveTroubleTest, AReadOnlyDataFolderLoadsTheProgressAndSavesOnceWritable) {
  SmallVolume volume(2 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  PlayThrough({"the data folder is read-only", 0, 1,
               [&volume](const fs::path&) { EXPECT_TRUE(volume.SetReadOnly(true)) << volume.whyNot(); },
               [&volume](const fs::path&) { EXPECT_TRUE(volume.SetReadOnly(false)) << volume.whyNot(); }},
              volume.path());
}

// With no save yet, a read-only folder is not a damaged save: nothing is said to be moved.
TEST(SaveTroubleTest, AReadOnlyDataFolderWithoutASaveSpeaksOfNoDamage) {
  SmallVolume volume(1 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  ASSERT_TRUE(volume.SetReadOnly(true)) << volume.whyNot();
  std::string errors;
  EXPECT_EQ(
      RunCapturingErrors({"--headless", "--frames", "30", "--data-dir", volume.path().string()}, errors), 0);
  EXPECT_NE(errors.find("Cannot create the save"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("moved"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("damaged"), std::string::npos) << errors;
  EXPECT_TRUE(volume.SetReadOnly(false)) << volume.whyNot();
}

TEST(SaveTroubleTest, ADataFolderThatIsAFileStopsTheRun) {
  const Engine::Testing::TempFolder folder("data-dir-file");
  const fs::path file = folder.path() / "not-a-folder";
  std::ofstream(file) << "x";
  std::string errors;
  EXPECT_EQ(RunCapturingErrors({"--headless", "--frames", "1", "--data-dir", file.string()}, errors), 1);
  EXPECT_NE(errors.find(file.string() + " is a file, not a folder"), std::string::npos) << errors;
}

// Two runs on one folder would both write its save, each over the other's progress.
TEST(SaveTroubleTest, ASecondRunOnTheSameDataFolderIsRefused) {
  const Engine::Testing::TempFolder folder("second-run");
  const std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", folder.path().string()};
  std::string errors;
  {
    SelfPlay first(folder.path(), 1000);
    // The folder is claimed before the log file is opened.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(folder.path() / "game.log") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(folder.path() / "game.log"));
    EXPECT_EQ(RunCapturingErrors(args, errors), 1);
    EXPECT_NE(errors.find("is in use by another run of the game"), std::string::npos) << errors;
    first.Kill();
  }
  EXPECT_EQ(RunCapturingErrors(args, errors), 0) << "a killed run leaves the folder free: " << errors;
}

}  // namespace
