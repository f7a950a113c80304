// The screen's size as a test found it, put back when the keeper goes: a window sets the size, and the
// tests that run after it in the same process must find their own.
#pragma once

#include "engine/core/Screen.h"

namespace Engine::Testing {

class KeptScreen {
 public:
  KeptScreen() : width_(Screen::width()), height_(Screen::height()), dpi_(Screen::dpi()) {}
  ~KeptScreen() { Screen::Set(width_, height_, dpi_); }
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

 private:
  int width_, height_;
  float dpi_;
};

}  // namespace Engine::Testing
