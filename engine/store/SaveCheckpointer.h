// Folds the save's write-ahead log back into the database and empties it, on a worker thread with its
// own connection, so that no set waits for the copying and the WAL stays small however long the game
// runs. Owned by the KeyValueStore of a file store open for writing. Where threads are not available
// (the browser build), it folds on the caller's own connection after a short batch of writes instead.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class SaveCheckpointer {
 public:
  // `foldHere` folds the WAL through the store's own connection: used where there is no worker.
  SaveCheckpointer(std::filesystem::path path, std::function<void()> foldHere);
  ~SaveCheckpointer();
  SaveCheckpointer(const SaveCheckpointer&) = delete;
  SaveCheckpointer& operator=(const SaveCheckpointer&) = delete;

  // Tells the worker that a write happened; it checkpoints after a batch of writes or a quiet moment.
  void NoteWrite();

 private:
  void Work();

  std::filesystem::path path_;
  std::function<void()> foldHere_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int pendingWrites_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace Engine
