/*
 * Collects argv as pointers into its own copy of the strings, which stays alive until RunApp
 * returns.
 */
#include "tests/app/support/RunAppWith.h"

#include "app/App.h"

namespace Engine::Testing {

int RunAppWith(std::vector<std::string> args) {
  args.insert(args.begin(), "sticker-room");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return RunApp(static_cast<int>(argv.size()), argv.data());
}

}  // namespace Engine::Testing
