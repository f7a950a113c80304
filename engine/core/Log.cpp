/*
 * Sends each line through Write, which strips the tags, prints to standard error, appends to the
 * file or the start buffer, and then calls the listeners. All of it shares one LogState. The first
 * OpenFile ends the buffering for good, whether or not the file opens.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

// The lines of the start, before the data folder's file opens (the window's and the renderer's).
constexpr size_t kMostStartLines = 200;

struct LogState {
  std::ofstream file;
  std::map<int, Log::Listener> listeners;
  int nextHandle = 1;
  bool echoMessages = true;
  bool keepingStartLines = true;  // until the first file is opened
  std::vector<std::string> startLines;
};

// Built on first use, so logging also works while other files' static objects are still being
// constructed.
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

// The length of the rich-text tag at the start of `rest`, or 0 when it starts with none.
size_t TagLength(std::string_view rest) {
  static constexpr std::array<std::string_view, 6> kPlain = {"</color>", "<b>",  "</b>",
                                                             "<i>",      "</i>", "</size>"};
  for (std::string_view tag : kPlain) {
    if (rest.starts_with(tag)) return tag.size();
  }
  for (std::string_view open : {std::string_view("<color="), std::string_view("<size=")}) {
    if (!rest.starts_with(open)) continue;
    // The value must be non-empty and closed by '>' before any '<' or line break. For
    // "<color=red>" `end` is 10 and the length 11; "<color=>" stops at 7, which is not past the
    // opening, so it stays as text.
    const size_t end = rest.find_first_of("<>\n", open.size());
    if (end != std::string_view::npos && rest[end] == '>' && end > open.size()) return end + 1;
  }
  return 0;
}

void WriteToFile(LogState& state, const std::string& line) {
  if (state.file.is_open()) {
    // A write that failed (a full disk) leaves the stream failed: try each line afresh.
    state.file.clear();
    state.file << line << '\n' << std::flush;
  } else if (state.keepingStartLines && state.startLines.size() < kMostStartLines) {
    // Once the buffer is full, later lines are dropped and the earliest kept.
    state.startLines.push_back(line);
  }
}

}  // namespace

std::string Log::PlainText(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  bool stripped = false;
  for (size_t i = 0; i < text.size();) {
    const size_t tag = text[i] == '<' ? TagLength(std::string_view(text).substr(i)) : 0;
    if (tag > 0) {
      i += tag;
      stripped = true;
    } else {
      plain += text[i++];
    }
  }
  // Text that had no tag keeps its outer spaces, such as a deliberate indent; "<b>Hi</b> " becomes
  // "Hi".
  if (!stripped) return plain;
  const size_t first = plain.find_first_not_of(' ');
  // Without this, a line of only tags and spaces would pass npos to substr, which throws.
  if (first == std::string::npos) return "";
  return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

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
  const std::string plain = PlainText(text);
  if (level != LogLevel::Message || state.echoMessages) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), plain.c_str());
  }
  WriteToFile(state, Prefix(level) + plain);
  // A copy, so that a listener may remove itself while being called.
  auto listeners = state.listeners;
  // Runs in ascending handle order. A listener removed by an earlier one during this line is still
  // called for it, because the copy holds it.
  for (auto& [handle, listener] : listeners) listener(level, plain);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  LogState& state = State();
  state.file.close();
  state.file.open(path, std::ios::app);
  // Cleared before the open is checked, so the error below is not buffered for a file that did not
  // open. In that case the kept lines are discarded.
  state.keepingStartLines = false;
  std::vector<std::string> kept = std::move(state.startLines);
  state.startLines.clear();
  if (!state.file.is_open()) {
    Error("Cannot open the log file " + path.string() + ": check that the data folder is writable");
    return false;
  }
  // Written directly and not through Write, which would print them and call the listeners a second
  // time.
  for (const std::string& line : kept) state.file << line << '\n';
  state.file << std::flush;
  return true;
}

// After a file has been opened, lines written past this point reach no file and are not kept for
// the next one.
void Log::CloseFile() {
  State().file.close();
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
