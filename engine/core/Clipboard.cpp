/*
 * Stores the text before offering it to the writer, so text() returns even a refused one.
 */
#include "engine/core/Clipboard.h"

#include "engine/core/Log.h"

namespace Engine {

void Clipboard::SetText(const std::string& text) {
  text_ = text;
  if (writer_ && !writer_(text)) Log::Error("The system clipboard refused the text; it was not copied");
}

}  // namespace Engine
