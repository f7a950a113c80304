// A display for tests that open a window: the one DISPLAY names, or else an Xvfb (Mesa's software
// renderer behind it) started by the first test of the process that asks and stopped when the process
// exits, since the windowed backend keeps its display connection to the end. Tests that need a window
// and cannot get one skip with the reason Start() gives, except under CI=true, where they fail: a skip
// counts as a pass in CTest's summary, and CI would prove nothing about drawing.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace Engine::Testing

// Ends the calling test (or its SetUp) for want of a window, for the reason `why`: a skip, or a failure
// where window tests must run.
#define SKIP_WITHOUT_WINDOW(why)                                      \
  do {                                                                \
    if (::Engine::Testing::WindowTestsMustRun())                      \
      GTEST_FAIL() << (why) << " (CI is set: window tests must run)"; \
    GTEST_SKIP() << (why);                                            \
  } while (false)
