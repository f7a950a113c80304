// Runs the game in-process for the app's tests, as its executable would run with the given flags:
// the program name goes first and the strings become argv. Blocks until the run ends.
#pragma once

#include <string>
#include <vector>

namespace Engine::Testing {

// RunApp with `args` after the program name; the run's exit code.
int RunAppWith(std::vector<std::string> args);

}  // namespace Engine::Testing
