// A display for tests that open a window: the one DISPLAY names, or else an Xvfb (Mesa's software
// renderer behind it) started by the first test of the process that asks and stopped when the process
// exits, since the windowed backend keeps its display connection to the end. Tests that need a window
// and cannot get one skip with the reason Start() gives. Under CI=true, Start() has first recorded that
// reason as the test's failure, so the skip fails it: a skip counts as a pass in CTest's summary, and CI
// would prove nothing about drawing.
#pragma once

#include <string>

namespace Engine::Testing {

class VirtualDisplay {
 public:
  // Empty when a display is ready (DISPLAY is set for this process and its children); otherwise why not.
  std::string Start();
};

// True when the environment says CI (CI set to anything but "", "0" or "false"): every window test must
// then get its window.
bool WindowTestsMustRun();
// Returns `why` the running test gets no window, having recorded it as that test's failure where window
// tests must run: the test's skip then counts as the failure it is.
std::string NoWindow(const std::string& why);

}  // namespace Engine::Testing
