// A lock on a save file held by another process, as a backup tool or a second program would hold it,
// for the tests of what the store does while it cannot write. The lock is held from construction until
// Release() or destruction; the locking program ends with it.
#pragma once

#include <filesystem>
#include <memory>

#include "tests/support/ChildProcess.h"

namespace Engine::Testing {

class ForeignLock {
 public:
  enum class Kind {
    Write,      // a write transaction: others may read the save but not write it
    Exclusive,  // the whole file: others can neither read nor write it
  };

  // Returns once the lock is held; held() is false when it could not be taken.
  ForeignLock(const std::filesystem::path& save, Kind kind);
  ~ForeignLock() { Release(); }
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;

  bool held() const { return held_; }
  // Lets go of the lock and waits for the locking program to end.
  void Release();

 private:
  std::unique_ptr<ChildProcess> locker_;
  bool held_ = false;
};

}  // namespace Engine::Testing
