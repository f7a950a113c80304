// The engine's log: three levels, written to standard error and to the log file of the data folder.
// Texts are written exactly as given (colour markup included); listeners let tests read them back.
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

enum class LogLevel { Message, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Message(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);

  // Appends every later line to this file (created when missing); false and an error if it cannot.
  // Asked again for the file already open (or already refused), it changes nothing.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  // Quiet mode keeps standard error for warnings and errors only (tests and self-play).
  static void SetEchoMessages(bool echo);

  // Called for every line; returns a handle for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int handle);
};

}  // namespace Engine
