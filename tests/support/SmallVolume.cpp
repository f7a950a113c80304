/*
 * Gives a test a size-limited tmpfs over its own temporary folder. The constructor first moves the
 * process into private mounts, then mounts; a failure in either leaves the object unmounted with
 * the reason in whyNot_. Filling, unfilling and remounting work on that same path, and the
 * destructor detaches the mount before folder_ deletes the directory.
 */
#include "tests/support/SmallVolume.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Engine::Testing {
namespace {

constexpr unsigned long kVolumeFlags = MS_NOSUID | MS_NODEV;

std::string Failed(const std::string& what) {
  return what + " failed (" + std::strerror(errno) + ")";
}

bool WriteProcFile(const char* name, const std::string& text) {
  std::ofstream file(name);
  // The flush belongs to the tested expression, so a write the kernel rejects shows in the result
  // instead of passing unseen at close.
  return static_cast<bool>(file << text << std::flush);
}

// Root gets a mount namespace of its own; anyone else enters a user namespace in which they are root.
// Mounts made afterwards are seen by this process and its children only.
bool EnterPrivateMounts(std::string& whyNot) {
  // Both statics outlive the call: the namespaces are entered at most once per process, and a
  // first failure is handed to each later volume.
  static bool entered = false;
  static std::string failure;
  if (entered || !failure.empty()) {
    whyNot = failure;
    return entered;
  }
  // Read before unshare: in a new user namespace the ids show as unmapped until the maps below are
  // written. Denying setgroups must come before gid_map, which the kernel otherwise refuses to an
  // unprivileged process.
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (uid == 0) {
    if (unshare(CLONE_NEWNS) != 0) failure = Failed("unshare(CLONE_NEWNS) as root");
  } else if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    failure = Failed(
        "unshare(CLONE_NEWUSER | CLONE_NEWNS) without root (user namespaces disabled, or threads running)");
  } else if (!WriteProcFile("/proc/self/setgroups", "deny") ||
             !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
             !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    failure = "mapping the user into its namespace failed";
  }
  // A new namespace copies the mounts with their propagation, so a shared one could still pass the
  // tmpfs on to the outside.
  if (failure.empty() && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    failure = Failed("making the mounts private");
  }
  entered = failure.empty();
  whyNot = failure;
  return entered;
}

}  // namespace

SmallVolume::SmallVolume(size_t bytes) : folder_("volume") {
  if (!EnterPrivateMounts(whyNot_)) {
    whyNot_ = "a small disk cannot be made here: " + whyNot_;
    return;
  }
  options_ = "size=" + std::to_string(bytes) + ",mode=0777";
  if (mount("sticker-room-test", path().c_str(), "tmpfs", kVolumeFlags, options_.c_str()) != 0) {
    whyNot_ = "a small disk cannot be made here: " + Failed("mounting a tmpfs");
    return;
  }
  mounted_ = true;
}

SmallVolume::~SmallVolume() {
  if (mounted_) umount2(path().c_str(), MNT_DETACH);
}

size_t SmallVolume::FreeBytes() const {
  struct statvfs stats {};
  if (statvfs(path().c_str(), &stats) != 0) return 0;
  return static_cast<size_t>(stats.f_bavail) * stats.f_frsize;
}

bool SmallVolume::Fill(size_t leaveBytes) {
  const size_t free = FreeBytes();
  if (free <= leaveBytes) return true;
  const int fd = open((path() / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Appends to whatever filler exists: with 1048576 bytes free and 4096 to leave, it grows by
  // 1044480. posix_fallocate returns its error directly, hence the comparison with 0.
  const off_t end = lseek(fd, 0, SEEK_END);
  const bool filled = posix_fallocate(fd, end, static_cast<off_t>(free - leaveBytes)) == 0;
  close(fd);
  return filled;
}

void SmallVolume::Unfill() {
  std::error_code ignored;
  std::filesystem::remove(path() / "filler", ignored);
}

bool SmallVolume::SetReadOnly(bool readOnly) {
  // A remount replaces the flags, so nosuid and nodev are given again.
  const unsigned long flags = MS_REMOUNT | kVolumeFlags | (readOnly ? MS_RDONLY : 0);
  if (mount(nullptr, path().c_str(), nullptr, flags, options_.c_str()) == 0) return true;
  whyNot_ = Failed(readOnly ? "remounting read-only" : "remounting writable");
  return false;
}

}  // namespace Engine::Testing
