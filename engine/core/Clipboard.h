// The system clipboard, as the game sees it. A windowed backend installs the platform's clipboard;
// without one (headless runs, tests) the text is kept in memory, so copying never fails silently.
// Main thread only.
#pragma once

#include <functional>
#include <string>

namespace Engine {

class Clipboard {
 public:
  using Writer = std::function<bool(const std::string&)>;  // true when the platform took the text

  // Puts `text` on the clipboard; a refusal by the platform is logged.
  static void SetText(const std::string& text);
  // The last text set through SetText in this run.
  static const std::string& text() { return text_; }
  // Backend only: the platform clipboard (none: memory only).
  static void SetWriter(Writer writer) { writer_ = std::move(writer); }

 private:
  static inline std::string text_;
  static inline Writer writer_;
};

}  // namespace Engine
