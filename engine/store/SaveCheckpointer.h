// Folds the save's write-ahead log back into the database and empties it, on a worker thread with its
// own connection, so that no set waits for the copying and the WAL stays small however long the game
// runs. Owned by the KeyValueStore of a file store open for writing. Where threads are not available,
// checkpoints happen only when the store is flushed.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Engine {

class SaveCheckpointer {
 public:
  explicit SaveCheckpointer(std::filesystem::path path);
  ~SaveCheckpointer();
  SaveCheckpointer(const SaveCheckpointer&) = delete;
  SaveCheckpointer& operator=(const SaveCheckpointer&) = delete;

  // Tells the worker that a write happened; it checkpoints after a batch of writes or a quiet moment.
  void NoteWrite();

 private:
  void Work();

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int pendingWrites_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace Engine
