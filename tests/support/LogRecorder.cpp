/*
 * Collects log lines through a listener and answers questions about them by filtering on the level
 * first.
 */
#include "tests/support/LogRecorder.h"

#include <algorithm>

namespace Engine::Testing {

LogRecorder::LogRecorder() {
  // The listener holds `this`, so the destructor has to remove it before the recorder's memory
  // goes.
  listener_ =
      Log::AddListener([this](LogLevel level, const std::string& text) { lines_.emplace_back(level, text); });
}

LogRecorder::~LogRecorder() {
  Log::RemoveListener(listener_);
}

std::vector<std::string> LogRecorder::Lines(LogLevel level) const {
  std::vector<std::string> lines;
  for (const auto& [lineLevel, text] : lines_) {
    if (lineLevel == level) lines.push_back(text);
  }
  return lines;
}

bool LogRecorder::Logged(LogLevel level, const std::string& text) const {
  const auto lines = Lines(level);
  // The whole line must match, whereas Mentions() accepts a part of it.
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

bool LogRecorder::Mentions(LogLevel level, const std::string& part) const {
  return CountMentions(level, part) > 0;
}

int LogRecorder::CountMentions(LogLevel level, const std::string& part) const {
  const auto lines = Lines(level);
  // Counts lines, not occurrences: a line holding `part` twice adds one.
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(part) != std::string::npos;
  }));
}

}  // namespace Engine::Testing
