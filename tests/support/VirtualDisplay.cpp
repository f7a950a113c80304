#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace Engine::Testing {
namespace {

// Big enough for a 1080 × 1920 window and its frame: pixels outside the screen would not be drawn.
constexpr const char* kScreen = "2400x2600x24";
constexpr int kStartTimeoutMs = 15000;

std::string FindXvfb() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / "Xvfb";
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

[[noreturn]] void RunServer(const std::string& xvfb, int reportFd) {
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, STDERR_FILENO), dup2(quiet, STDOUT_FILENO);
  const std::string fd = std::to_string(reportFd);
  execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp",
        static_cast<char*>(nullptr));
  _exit(127);
}

// The display number Xvfb writes once it accepts clients; empty if it does not in time.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  char c = 0;
  while (poll(&waiting, 1, kStartTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

// The Xvfb of this process, once started: it serves every window the process opens (the backend keeps
// its display connection to the end) and is stopped when the process exits.
struct Server {
  pid_t pid = -1;
  ~Server() { Stop(); }
  void Stop() {
    if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

Server& OwnServer() {
  static Server server;
  return server;
}

}  // namespace

bool WindowTestsMustRun() {
  const char* ci = std::getenv("CI");
  if (!ci) return false;
  const std::string value = ci;
  return !value.empty() && value != "0" && value != "false";
}

// A fatal failure (FAIL inside a lambda, which only leaves the lambda): GoogleTest then runs no test
// body after the caller's SetUp, skip or not.
std::string NoWindow(const std::string& why) {
  if (WindowTestsMustRun()) [&why] { FAIL() << why << " (CI is set: window tests must run)"; }();
  return why;
}

std::string VirtualDisplay::Start() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return {};
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) return NoWindow("Xvfb is not installed and DISPLAY is not set: install the xvfb package");
  int report[2];
  if (pipe(report) != 0) return NoWindow("no pipe to start Xvfb with");
  pid_t& server = OwnServer().pid;
  server = fork();
  if (server == 0) {
    close(report[0]);
    RunServer(xvfb, report[1]);
  }
  close(report[1]);
  const std::string number = ReadDisplayNumber(report[0]);
  close(report[0]);
  if (server < 0 || number.empty()) {
    OwnServer().Stop();
    return NoWindow("Xvfb did not start (" + xvfb + ")");
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return {};
}

}  // namespace Engine::Testing
