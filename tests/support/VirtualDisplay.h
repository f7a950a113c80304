// A display for tests that open a window: the one DISPLAY names, or else an Xvfb (Mesa's software
// renderer behind it) started by the first test of the process that asks and stopped when the process
// exits, since the windowed backend keeps its display connection to the end. Tests that need a window
// and cannot get one skip with the reason Start() gives.
#pragma once

#include <string>

namespace Engine::Testing {

class VirtualDisplay {
 public:
  // Empty when a display is ready (DISPLAY is set for this process and its children); otherwise why not.
  std::string Start();
};

}  // namespace Engine::Testing
