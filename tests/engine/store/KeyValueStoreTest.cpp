#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  KeyValueStoreTest() {
    folder = fs::temp_directory_path() / ("sticker-room-store-" + std::to_string(getpid()) + "-" +
                                          std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    path = folder / "save.db";
  }
  ~KeyValueStoreTest() override { fs::remove_all(folder); }

  std::vector<fs::path> MovedAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().find("save.db.damaged-") == 0) found.push_back(entry.path());
    }
    return found;
  }

  uintmax_t WalSize() const {
    std::error_code missing;
    const uintmax_t size = fs::file_size(fs::path(path.string() + "-wal"), missing);
    return missing ? 0 : size;
  }

  // Waits up to five seconds (the worker's pause is half a second) for the WAL to be folded and emptied.
  bool WalEmptiedSoon() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (WalSize() > 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return WalSize() == 0;
  }

  fs::path folder, path;
};

TEST_F(KeyValueStoreTest, ValuesRoundTripAndSurviveReopening) {
  {
    KeyValueStore store(path);
    store.SetInt("STICKER_PACK_INDEX", 7);
    store.SetFloat("CONSUMABLE_coins_UNITS", 25.5f);
    store.SetString("SURFACE_STATERoom1", R"({"stickers":["Cat"]})");
    store.SetInt("STICKER_PACK_INDEX", -3);  // overwritten in place
  }
  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("STICKER_PACK_INDEX"), -3);
  EXPECT_EQ(store.GetFloat("CONSUMABLE_coins_UNITS"), 25.5f);
  EXPECT_EQ(store.GetString("SURFACE_STATERoom1"), R"({"stickers":["Cat"]})");
  EXPECT_TRUE(store.movedAsidePath().empty());
}

TEST_F(KeyValueStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
  KeyValueStore store(":memory:");
  store.SetFloat("f", 1.5f);
  store.SetString("s", "12");
  store.SetInt("i", 4);
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_EQ(store.GetInt("absent", 9), 9);
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("i", 2.0f), 2.0f);
  EXPECT_EQ(store.GetString("i", "none"), "none");
  EXPECT_TRUE(store.HasKey("f"));
  EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(KeyValueStoreTest, TheTypeOfAKeyIsTheTypeItWasLastWrittenAs) {
  KeyValueStore store(":memory:");
  store.SetFloat("f", 1.5f);
  store.SetString("s", "12");
  store.SetInt("i", 4);
  EXPECT_EQ(store.TypeOf("f"), KeyValueStore::Type::Float);
  EXPECT_EQ(store.TypeOf("s"), KeyValueStore::Type::String);
  EXPECT_EQ(store.TypeOf("i"), KeyValueStore::Type::Int);
  EXPECT_EQ(store.TypeOf("absent"), std::nullopt);
  store.SetString("i", "");
  EXPECT_EQ(store.TypeOf("i"), KeyValueStore::Type::String);
}

// A save edited by hand can hold numbers no setter writes: they read as the nearest value of the
// type asked for, never as a wrapped one (2^32 + 30 is not 30) or an undefined conversion.
TEST_F(KeyValueStoreTest, NumbersBeyondTheirTypeReadAsTheNearestValue) {
  { KeyValueStore(path).SetInt("made", 1); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO kv VALUES ('wide', 0, 4294967326), ('low', 0, -9000000000), "
                         "('huge', 1, 1e300), ('tiny', 1, -1e300)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("wide"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.GetInt("low"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetFloat("tiny"), -std::numeric_limits<float>::infinity());
}

TEST_F(KeyValueStoreTest, KeysAndValuesCannotChangeTheQuery) {
  KeyValueStore store(":memory:");
  const std::string hostile = "x'); DELETE FROM kv; --";
  store.SetString("keep", "1");
  store.SetString(hostile, hostile);
  EXPECT_EQ(store.GetString(hostile), hostile);
  EXPECT_EQ(store.GetString("keep"), "1");
  const std::string withNul("a\0b", 3);
  store.SetString("nul", withNul);
  EXPECT_EQ(store.GetString("nul"), withNul);
}

// What a recording starts from: every key as a read sees it (the file's, a deletion, a newer value),
// and the same values set into a memory store read back alike.
TEST_F(KeyValueStoreTest, ASnapshotHoldsEveryValueAsReadAndSetsIntoAnotherStoreAlike) {
  {
    KeyValueStore store(path);
    store.SetInt("COUNT", 3);
    store.SetFloat("COINS", 12.5f);
    store.SetString("NAME", "Cat");
    store.SetString("GONE", "x");
  }
  KeyValueStore store(path);
  store.DeleteKey("GONE");
  store.SetInt("COUNT", 4);
  const StoredValues snapshot = store.Snapshot();
  EXPECT_EQ(snapshot, (StoredValues{{"COINS", 12.5f}, {"COUNT", int32_t{4}}, {"NAME", std::string("Cat")}}));
  KeyValueStore memory(":memory:");
  memory.SetInt("OTHER", 1);
  memory.SetAll(snapshot);
  EXPECT_EQ(memory.GetInt("COUNT"), 4);
  EXPECT_EQ(memory.GetFloat("COINS"), 12.5f);
  EXPECT_EQ(memory.GetString("NAME"), "Cat");
  EXPECT_EQ(memory.GetInt("OTHER"), 1);
  store.DeleteAll();
  EXPECT_TRUE(store.Snapshot().empty());
}

TEST_F(KeyValueStoreTest, DeleteAllClearsEveryKey) {
  KeyValueStore store(path);
  store.SetInt("a", 1);
  store.SetString("b", "x");
  store.DeleteAll();
  store.Flush();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsMovedAsideAndAFreshOneUsed) {
  for (const std::string& garbage : {std::string("this is not a database"), std::string(8192, '\x5a')}) {
    { std::ofstream(path, std::ios::binary) << garbage; }
    KeyValueStore store(path);
    ASSERT_EQ(MovedAside().size(), 1u);
    EXPECT_EQ(store.movedAsidePath(), MovedAside().front());
    std::ifstream kept(MovedAside().front(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);  // never overwritten
    store.SetInt("fresh", 1);
    EXPECT_EQ(store.GetInt("fresh"), 1);
    fs::remove(MovedAside().front());
  }
}

TEST_F(KeyValueStoreTest, ACorruptPageFailsTheIntegrityCheckAndIsMovedAside) {
  {
    KeyValueStore store(path);
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    store.Flush();
  }
  {
    // Scribble over the middle of the file, past the header, as a bad sector would.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(fs::file_size(path) / 2));
    const std::string noise(4096, '\x13');
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }
  KeyValueStore store(path);
  EXPECT_EQ(MovedAside().size(), 1u);
  EXPECT_FALSE(store.HasKey("key1"));
}

// While the game runs, the worker folds the WAL back into the database after a batch of writes, or after
// a quiet half second for fewer, so that the WAL never grows with the length of play.
TEST_F(KeyValueStoreTest, TheWorkerFoldsTheWalBackWhileTheStoreIsOpen) {
  KeyValueStore store(path);
  for (const int writes : {300, 20}) {
    SCOPED_TRACE(writes);
    // New values each round: SQLite writes nothing for a value set to what it already is.
    const char letter = writes == 300 ? 'a' : 'b';
    for (int i = 0; i < writes; ++i) store.SetString("key" + std::to_string(i), std::string(200, letter));
    const uintmax_t written = WalSize();
    EXPECT_GT(written, 0u);
    EXPECT_TRUE(WalEmptiedSoon()) << "the WAL still holds " << WalSize() << " of " << written << " bytes";
  }
  EXPECT_EQ(store.GetString("key299"), std::string(200, 'a'));
  EXPECT_EQ(store.GetString("key19"), std::string(200, 'b'));
  EXPECT_GT(fs::file_size(path), 300u * 200u);  // the values are in the database itself now
}

// A writer killed at a random moment leaves a store that opens cleanly and holds every write it saw
// complete.
TEST_F(KeyValueStoreTest, AWriterKilledMidWriteLosesNoCompletedWrite) {
  for (int run = 0; run < 5; ++run) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      KeyValueStore store(path);
      for (int32_t i = 1;; ++i) {
        store.SetInt("counter", i);
        store.SetString("text" + std::to_string(i % 50), std::string(static_cast<size_t>(i % 300), 'x'));
        if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    close(pipeFds[1]);
    int32_t confirmed = 0, value = 0;
    const int target = 200 + run * 300;
    while (confirmed < target && read(pipeFds[0], &value, sizeof value) == sizeof value) confirmed = value;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);

    KeyValueStore store(path);
    EXPECT_TRUE(store.movedAsidePath().empty()) << "run " << run;
    EXPECT_GE(store.GetInt("counter"), confirmed) << "run " << run;
  }
}

}  // namespace
}  // namespace Engine
