// What the store does when its file cannot be written for a while: locked by another program, a disk
// with no room, a read-only folder, a folder in the place of a journal. The save is never taken for
// damaged, the run goes on with its newest values, and they reach the file once it can be written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/store/KeyValueStore.h"
#include "tests/support/ForeignLock.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/SmallVolume.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::ForeignLock;
using Testing::LogRecorder;
using Testing::SmallVolume;

constexpr const char* kCount = "COMPLETED_STICKERS_COUNT";
constexpr const char* kCoins = "CONSUMABLE_coins_UNITS";
constexpr const char* kPack = "STICKER_PACK_STATE_0";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool AnythingMovedAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

// A save thirty levels in, closed cleanly.
void WriteProgress(const fs::path& save) {
  KeyValueStore store(save);
  store.SetInt(kCount, 30);
  store.SetFloat(kCoins, 750);
  store.SetString(kPack, "2,2,2,2,2,2,2,2,2,2,2,1");
}

// One passing trouble with the save: `make` starts it and returns what ends it.
struct Trouble {
  std::string name;
  std::function<std::function<void()>(const fs::path& save)> make;
  bool readable;  // the save's progress can still be read while it lasts
};

// Each trouble leaves the file as it was and never passes for damage; while it lasts the run plays on
// with its own newest values, which reach the file once the trouble has passed (when the progress could
// be read at all: a run that could not read it must not write over it).
void ExpectTheSaveOutlasts(const Trouble& trouble, const fs::path& folder) {
  SCOPED_TRACE(trouble.name);
  const fs::path save = folder / "save.db";
  WriteProgress(save);
  const std::string before = ReadBytes(save);
  LogRecorder log;
  {
    const std::function<void()> end = trouble.make(save);
    KeyValueStore store(save);
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_FALSE(AnythingMovedAside(folder));
    EXPECT_EQ(store.GetInt(kCount), trouble.readable ? 30 : 0);
    EXPECT_EQ(store.GetString(kPack), trouble.readable ? "2,2,2,2,2,2,2,2,2,2,2,1" : "");
    store.SetInt(kCount, store.GetInt(kCount) + 1);
    store.SetFloat(kCoins, store.GetFloat(kCoins) + 25);
    EXPECT_EQ(store.GetInt(kCount), trouble.readable ? 31 : 1);  // the run's newest value, not the file's
    EXPECT_EQ(ReadBytes(save), before);
    end();
    store.Flush();
  }
  EXPECT_EQ(log.CountMentions(LogLevel::Error, save.string()), 1) << "one clear error naming the save";
  EXPECT_FALSE(log.Mentions(LogLevel::Error, "moved")) << "nothing was moved";
  EXPECT_FALSE(log.Mentions(LogLevel::Error, "damaged")) << "nothing is damaged";
  KeyValueStore reopened(save);
  EXPECT_EQ(reopened.GetInt(kCount), trouble.readable ? 31 : 30);
  EXPECT_EQ(reopened.GetFloat(kCoins), trouble.readable ? 775 : 750);
  EXPECT_EQ(reopened.GetString(kPack), "2,2,2,2,2,2,2,2,2,2,2,1");
  if (!trouble.readable) {
    EXPECT_EQ(ReadBytes(save), before);
  }
}

std::function<std::function<void()>(const fs::path&)> LockedBy(ForeignLock::Kind kind) {
  return [kind](const fs::path& save) {
    auto lock = std::make_shared<ForeignLock>(save, kind);
    EXPECT_TRUE(lock->held());
    return [lock] { lock->Release(); };
  };
}

std::function<std::function<void()>(const fs::path&)> FolderNamed(const std::string& suffix) {
  return [suffix](const fs::path& save) {
    fs::path journal = save;
    journal += suffix;
    fs::create_directory(journal);
    return [journal] { fs::remove(journal); };
  };
}

TEST(KeyValueStoreTroubleTest, APassingTroubleLeavesTheSaveAsItWasAndTheRunCatchesUp) {
  for (const Trouble& trouble : {
           Trouble{"another program writes", LockedBy(ForeignLock::Kind::Write), true},
           Trouble{"another program holds the whole file", LockedBy(ForeignLock::Kind::Exclusive), false},
           Trouble{"a folder named save.db-wal", FolderNamed("-wal"), true},
           Trouble{"a folder named save.db-journal", FolderNamed("-journal"), true},
       }) {
    const Testing::TempFolder folder("store-trouble");
    ExpectTheSaveOutlasts(trouble, folder.path());
  }
}

TEST(KeyValueStoreTroubleTest, ADiskWithLessRoomThanTheSharedIndexLeavesTheSaveAsItWas) {
  SmallVolume volume(1 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  const auto almostFull = [&volume](const fs::path&) {
    EXPECT_TRUE(volume.Fill(16 * 1024));  // the WAL's shared index alone needs 32 KB
    return [&volume] { volume.Unfill(); };
  };
  ExpectTheSaveOutlasts({"less than 32 KB free", almostFull, true}, volume.path());
}

TEST(KeyValueStoreTroubleTest, AReadOnlyFolderLoadsTheProgressAndSavesItOnceWritable) {
  SmallVolume volume(1 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  const auto readOnly = [&volume](const fs::path&) {
    EXPECT_TRUE(volume.SetReadOnly(true)) << volume.whyNot();
    return [&volume] { EXPECT_TRUE(volume.SetReadOnly(false)) << volume.whyNot(); };
  };
  ExpectTheSaveOutlasts({"a read-only folder", readOnly, true}, volume.path());
}

// With no save at all, a read-only folder is no reason to speak of damage: the run keeps its values and
// creates the save once it can.
TEST(KeyValueStoreTroubleTest, AReadOnlyFolderWithoutASaveCreatesItOnceWritable) {
  SmallVolume volume(1 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  const fs::path save = volume.path() / "save.db";
  ASSERT_TRUE(volume.SetReadOnly(true)) << volume.whyNot();
  LogRecorder log;
  {
    KeyValueStore store(save);
    store.SetInt(kCount, 1);
    EXPECT_EQ(store.GetInt(kCount), 1);
    ASSERT_TRUE(volume.SetReadOnly(false)) << volume.whyNot();
    store.Flush();
  }
  EXPECT_EQ(log.CountMentions(LogLevel::Error, save.string()), 1);
  EXPECT_FALSE(log.Mentions(LogLevel::Error, "moved"));
  EXPECT_FALSE(log.Mentions(LogLevel::Error, "damaged"));
  EXPECT_EQ(KeyValueStore(save).GetInt(kCount), 1);
}

// A damaged save that cannot be moved aside is said to be damaged, and is not said to be moved.
TEST(KeyValueStoreTroubleTest, ADamagedSaveInAReadOnlyFolderIsLeftWhereItIs) {
  SmallVolume volume(1 << 20);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  const fs::path save = volume.path() / "save.db";
  { std::ofstream(save, std::ios::binary) << "this is not a database"; }
  ASSERT_TRUE(volume.SetReadOnly(true)) << volume.whyNot();
  LogRecorder log;
  {
    KeyValueStore store(save);
    EXPECT_TRUE(store.movedAsidePath().empty());
    store.SetInt(kCount, 1);
    EXPECT_EQ(store.GetInt(kCount), 1);
  }
  EXPECT_TRUE(log.Mentions(LogLevel::Error, "damaged"));
  EXPECT_FALSE(log.Mentions(LogLevel::Error, "moved to"));
  EXPECT_EQ(ReadBytes(save), "this is not a database");
  ASSERT_TRUE(volume.SetReadOnly(false)) << volume.whyNot();
}

// A lock that ends within the busy timeout costs a short wait, not a lost write.
TEST(KeyValueStoreTroubleTest, AWriteWaitsOutAShortLock) {
  const Testing::TempFolder folder("store-short-lock");
  const fs::path save = folder.path() / "save.db";
  WriteProgress(save);
  LogRecorder log;
  KeyValueStore store(save);
  ForeignLock lock(save, ForeignLock::Kind::Write);
  ASSERT_TRUE(lock.held());
  std::thread release([&lock] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lock.Release();
  });
  store.SetInt(kCount, 31);
  release.join();
  EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
  EXPECT_EQ(KeyValueStore(save).GetInt(kCount), 31);
}

// Under a long lock every change is kept, the newest one of each key wins, one error says so, and the
// store writes them all by itself once the lock has gone.
TEST(KeyValueStoreTroubleTest, ChangesMadeUnderALongLockAreWrittenOnceItEnds) {
  const Testing::TempFolder folder("store-long-lock");
  const fs::path save = folder.path() / "save.db";
  WriteProgress(save);
  LogRecorder log;
  KeyValueStore store(save);
  auto lock = std::make_unique<ForeignLock>(save, ForeignLock::Kind::Write);
  ASSERT_TRUE(lock->held());
  for (int count = 31; count <= 35; ++count) store.SetInt(kCount, count);
  store.SetString("SURFACE_STATERoom1", R"({"stickers":["Cat"]})");
  store.SetString("GIFT_INDEX", "wrong type, then removed");
  store.DeleteKey("GIFT_INDEX");
  EXPECT_EQ(store.GetInt(kCount), 35);
  EXPECT_FALSE(store.HasKey("GIFT_INDEX"));
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
  EXPECT_EQ(KeyValueStore(save, KeyValueStore::Access::ReadOnly).GetInt(kCount), 30);

  lock.reset();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (store.unsavedCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    store.SaveUnsavedWhenDue();
  }
  EXPECT_EQ(store.unsavedCount(), 0u);
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
  const KeyValueStore written(save, KeyValueStore::Access::ReadOnly);
  EXPECT_EQ(written.GetInt(kCount), 35);
  EXPECT_EQ(written.GetString("SURFACE_STATERoom1"), R"({"stickers":["Cat"]})");
  EXPECT_FALSE(written.HasKey("GIFT_INDEX"));
  EXPECT_EQ(written.GetFloat(kCoins), 750);
}

// An admin reset made under a lock clears the file once it can be written, and keeps what was set after it.
TEST(KeyValueStoreTroubleTest, AResetUnderALockClearsTheFileLater) {
  const Testing::TempFolder folder("store-reset-lock");
  const fs::path save = folder.path() / "save.db";
  WriteProgress(save);
  KeyValueStore store(save);
  {
    ForeignLock lock(save, ForeignLock::Kind::Write);
    ASSERT_TRUE(lock.held());
    store.DeleteAll();
    store.SetInt("ADMIN_ENABLED", 1);
    EXPECT_FALSE(store.HasKey(kCount));
    EXPECT_EQ(store.GetInt("ADMIN_ENABLED"), 1);
  }
  store.Flush();
  const KeyValueStore written(save, KeyValueStore::Access::ReadOnly);
  EXPECT_FALSE(written.HasKey(kCount));
  EXPECT_FALSE(written.HasKey(kPack));
  EXPECT_EQ(written.GetInt("ADMIN_ENABLED"), 1);
}

// A store opened for reading only never changes the file, not even to fold its WAL back.
TEST(KeyValueStoreTroubleTest, AReadOnlyStoreLeavesTheFileAlone) {
  const Testing::TempFolder folder("store-read-only");
  const fs::path save = folder.path() / "save.db";
  WriteProgress(save);
  const std::string before = ReadBytes(save);
  {
    KeyValueStore store(save, KeyValueStore::Access::ReadOnly);
    EXPECT_EQ(store.status(), KeyValueStore::Status::ReadOnly);
    EXPECT_EQ(store.GetInt(kCount), 30);
    store.SetInt(kCount, 99);
    EXPECT_EQ(store.GetInt(kCount), 99);
    store.Flush();
  }
  EXPECT_EQ(ReadBytes(save), before);
  EXPECT_EQ(KeyValueStore(save).GetInt(kCount), 30);
}

}  // namespace
}  // namespace Engine
