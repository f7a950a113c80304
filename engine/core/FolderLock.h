// An advisory lock on a data folder, held for as long as the object lives, so that a second run of the
// game on the same folder is refused instead of both writing one save. The kernel lets go of it with the
// process, so a killed game leaves nothing behind; it puts no file in the folder. Owned by the app.
#pragma once

#include <filesystem>

namespace Engine {

class FolderLock {
 public:
  // Tries once to lock `folder`, never waiting.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True when another process (or another lock in this one) holds the folder. A folder that cannot be
  // locked at all (a file system without locks) is not taken by anyone.
  bool takenByOther() const { return takenByOther_; }

 private:
  int fd_ = -1;
  bool takenByOther_ = false;
};

}  // namespace Engine
