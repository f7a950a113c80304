#include "engine/store/SaveCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

namespace Engine {
namespace {

#ifdef STICKER_ROOM_SINGLE_THREADED
// Folding on the caller holds up the frame, but in a page's memory file system only briefly; and a
// short WAL keeps what the page copies into its persistent storage after each write small.
constexpr bool kWorker = false;
constexpr int kWritesPerCheckpoint = 32;
#else
constexpr bool kWorker = true;
constexpr int kWritesPerCheckpoint = 200;
#endif
constexpr auto kQuietDelay = std::chrono::milliseconds(500);

// Copies the WAL into the database without holding up the game's writes, then, when all of it was
// copied, empties the file: without that last step the WAL keeps the size of its longest stretch.
void Fold(sqlite3* db) {
  // A connection finds the WAL only when it reads the database: without a read a checkpoint has no WAL
  // to fold and does nothing at all.
  sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  int logFrames = -1, copiedFrames = -1;
  const int passive =
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
  if (passive == SQLITE_OK && logFrames == copiedFrames) {
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
}

}  // namespace

SaveCheckpointer::SaveCheckpointer(std::filesystem::path path, std::function<void()> foldHere)
    : path_(std::move(path)), foldHere_(std::move(foldHere)) {
  if (kWorker) worker_ = std::thread([this] { Work(); });
}

SaveCheckpointer::~SaveCheckpointer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void SaveCheckpointer::NoteWrite() {
  bool batchFull = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batchFull = ++pendingWrites_ >= kWritesPerCheckpoint;
  }
  if (!batchFull) return;
  if (kWorker) return wake_.notify_one();
  pendingWrites_ = 0;
  foldHere_();
}

void SaveCheckpointer::Work() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return;  // the store still checkpoints when it is flushed
  }
  sqlite3_busy_timeout(db, 50);
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kQuietDelay, [this] { return stopping_ || pendingWrites_ >= kWritesPerCheckpoint; });
    if (stopping_ || pendingWrites_ == 0) continue;
    pendingWrites_ = 0;
    lock.unlock();
    Fold(db);
    lock.lock();
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace Engine
