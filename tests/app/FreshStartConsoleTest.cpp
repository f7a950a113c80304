// A first start as a new player makes it, in a window with an empty data folder: the console shows
// the game's own start line and nothing else (no sound probing, no remote-value warnings, no markup),
// while the log file keeps the messages.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/support/RunGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace Engine::Testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FreshStartConsoleTest, AFreshStartPrintsOnlyItsStartLine) {
  VirtualDisplay display;
  if (const std::string why = display.Start(); !why.empty()) GTEST_SKIP() << why;
  const TempFolder folder("fresh-start");
  const auto data = folder.path() / "data";
  std::string printed;
  // Long enough for the publisher kit, the remote values and the consent to be read.
  ASSERT_EQ(RunGamePrinting("--no-vsync --frames 240 --data-dir " + data.string(), printed), 0) << printed;
  const std::vector<std::string> lines = Lines(printed);
  ASSERT_EQ(lines.size(), 1u) << printed;
  EXPECT_EQ(lines[0].rfind("Sticker Room ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(data.string()), std::string::npos) << "it says where the save and log are";

  std::ifstream in(data / "game.log");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("Rendering with OpenGL"), std::string::npos) << "the window's lines of the start";
  EXPECT_NE(log.find("Publisher kit consent initialised"), std::string::npos);
  EXPECT_EQ(log.find("<color"), std::string::npos) << log;
  EXPECT_EQ(log.find("warning:"), std::string::npos) << log;
}

}  // namespace
}  // namespace Engine::Testing
