#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace Engine {
namespace {

struct LogState {
  std::ofstream file;
  std::filesystem::path path;  // the file open, or the one that would not open
  std::map<int, Log::Listener> listeners;
  int nextHandle = 1;
  bool echoMessages = true;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

void Log::Message(const std::string& text) {
  Write(LogLevel::Message, text);
}
void Log::Warning(const std::string& text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
  Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, const std::string& text) {
  LogState& state = State();
  if (level != LogLevel::Message || state.echoMessages) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  }
  if (state.file.is_open()) state.file << Prefix(level) << text << '\n' << std::flush;
  // A copy, so that a listener may remove itself while being called.
  auto listeners = state.listeners;
  for (auto& [handle, listener] : listeners) listener(level, text);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  LogState& state = State();
  // The app opens the log before the runtime does, so that the window's first lines reach it too: the
  // same file again is kept open, and one that would not open is told once.
  if (path == state.path) return state.file.is_open();
  state.file.close();
  state.path = path;
  state.file.open(path, std::ios::app);
  if (!state.file.is_open()) {
    Error("Cannot open the log file " + path.string() + ": check that the data folder is writable");
    return false;
  }
  return true;
}

void Log::CloseFile() {
  State().file.close();
  State().path.clear();
}

void Log::SetEchoMessages(bool echo) {
  State().echoMessages = echo;
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  state.listeners[state.nextHandle] = std::move(listener);
  return state.nextHandle++;
}

void Log::RemoveListener(int handle) {
  State().listeners.erase(handle);
}

}  // namespace Engine
