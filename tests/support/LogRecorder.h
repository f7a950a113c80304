// Records every line the engine's log writes while it lives, for tests that check what a player or a
// developer is told. Main thread only, like the log; it must not outlive the test that made it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Testing {

class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // Every line of the given level written since the recorder was made.
  std::vector<std::string> Lines(LogLevel level) const;
  bool Logged(LogLevel level, const std::string& text) const;
  // True when some line of the given level contains `part`.
  bool Mentions(LogLevel level, const std::string& part) const;
  // How many lines of the given level contain `part`.
  int CountMentions(LogLevel level, const std::string& part) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
  int listener_ = 0;
};

}  // namespace Engine::Testing
