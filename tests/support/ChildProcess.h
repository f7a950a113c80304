// Another program started by a test: its standard input is a pipe the test may close, its standard
// output a pipe read line by line, its standard error a file. Owned by the test; the destructor kills
// a child still running, so that no test leaves one behind.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing {

class ChildProcess {
 public:
  // Starts `program` with `args`; its standard error goes to `errorFile` (none: the test's own).
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& errorFile = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of its standard output, without the newline; none at its end or after `seconds`.
  std::optional<std::string> ReadLine(double seconds);
  // Closes its standard input: the child sees the end of it.
  void CloseInput();
  void Signal(int signal);
  // Waits for the child to end: its exit code, or 128 + the signal that ended it.
  int Wait();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffered_;
  std::optional<int> exitCode_;
};

}  // namespace Engine::Testing
