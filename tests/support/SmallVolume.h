// A small disk of its own for one test: a tmpfs mounted over a temporary folder in a mount namespace
// private to the test's process (and to the games it starts), so that a test can fill it up or make it
// read-only. It needs root or unprivileged user namespaces; where neither is there, mounted() is false
// and whyNot() says why, for the test's skip message. It never touches the mounts of other processes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace Engine::Testing {

class SmallVolume {
 public:
  explicit SmallVolume(size_t bytes);
  ~SmallVolume();
  SmallVolume(const SmallVolume&) = delete;
  SmallVolume& operator=(const SmallVolume&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNot() const { return whyNot_; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Bytes a file may still take.
  size_t FreeBytes() const;
  // Takes all but about `leaveBytes` of the free space with a filler file; Unfill() gives it back.
  bool Fill(size_t leaveBytes = 0);
  void Unfill();
  // Remounts the volume read-only or writable; false (with whyNot()) when the kernel refuses, as it does
  // for read-only while a file on it is open for writing.
  bool SetReadOnly(bool readOnly);

 private:
  TempFolder folder_;
  std::string options_;
  std::string whyNot_;
  bool mounted_ = false;
};

}  // namespace Engine::Testing
