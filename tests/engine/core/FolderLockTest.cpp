/*
 * Checks that a held FolderLock turns away a second one, in the same process and from another
 * process, and that the folder is free again once the holder is destroyed or killed.
 */
#include "engine/core/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

TEST(FolderLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItGoes) {
  const Testing::TempFolder folder("folder-lock");
  std::optional<FolderLock> first(folder.path());
  EXPECT_FALSE(first->takenByOther());
  EXPECT_TRUE(FolderLock(folder.path()).takenByOther());
  first.reset();
  EXPECT_FALSE(FolderLock(folder.path()).takenByOther());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the lock leaves no file behind";
}

// A game killed with SIGKILL cannot unlock: the kernel lets go of its lock with the process.
TEST(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
  const Testing::TempFolder folder("folder-lock-kill");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const FolderLock lock(folder.path());
    const bool locked = !lock.takenByOther();
    // This byte reports the result of the child's attempt. The parent's read blocks until it
    // arrives, so the parent cannot probe the folder too early.
    if (write(ready[1], &locked, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  bool locked = false;
  ASSERT_EQ(read(ready[0], &locked, 1), 1);
  ASSERT_TRUE(locked);
  EXPECT_TRUE(FolderLock(folder.path()).takenByOther());
  kill(holder, SIGKILL);
  // kill only sends the signal. Without waiting for the child to end, the last probe could still
  // find the lock held.
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_FALSE(FolderLock(folder.path()).takenByOther());
}

}  // namespace
}  // namespace Engine
