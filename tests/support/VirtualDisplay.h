// A display for tests that open a window: the one DISPLAY names, or else an Xvfb (Mesa's software
// renderer behind it) started for this test process and stopped with it. Tests that need a window
// and cannot get one skip with the reason Start() gives.
#pragma once

#include <sys/types.h>
#include <string>

namespace Engine::Testing {

class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when a display is ready (DISPLAY is set for this process and its children); otherwise why not.
  std::string Start();

 private:
  pid_t server_ = -1;
};

}  // namespace Engine::Testing
