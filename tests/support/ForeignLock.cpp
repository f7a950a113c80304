/*
 * Runs the locking program as a child and counts the lock as held once it prints "held" within ten
 * seconds.
 */
#include "tests/support/ForeignLock.h"

namespace Engine::Testing {

ForeignLock::ForeignLock(const std::filesystem::path& save, Kind kind)
    : locker_(std::make_unique<ChildProcess>(
          SAVE_LOCKER_EXECUTABLE,
          std::vector<std::string>{save.string(), kind == Kind::Write ? "write" : "exclusive"})) {
  held_ = locker_->started() && locker_->ReadLine(10) == "held";
}

void ForeignLock::Release() {
  if (!locker_) return;
  // Must come before Wait(), which has no time limit and relies on the child ending when its input
  // closes.
  locker_->CloseInput();
  locker_->Wait();
  locker_.reset();
  held_ = false;
}

}  // namespace Engine::Testing
