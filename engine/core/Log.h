// The engine's log: three levels, written to standard error and to the log file of the data folder.
// Rich-text tags (<color=...>, <b>, <i>, <size=...> and their ends) are stripped from every line, so
// no console or file ever shows the markup; listeners, which let tests read lines back, get the plain
// text too. Lines written before a file is open are kept and written to it when it opens. Main
// thread only.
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

  // Appends every later line to this file (created when missing), after the lines kept since the
  // start; false and an error if it cannot.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  // Whether messages also reach standard error; warnings and errors always do. The game keeps them
  // in its log file only, so that its console stays quiet.
  static void SetEchoMessages(bool echo);

  // Called for every line; returns a handle for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int handle);

  // `text` without its rich-text tags; where a tag was removed, the spaces left at the ends go too.
  static std::string PlainText(const std::string& text);
};

}  // namespace Engine
