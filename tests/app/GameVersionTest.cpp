#include "app/GameVersion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/AppBackend.h"
#include "app/CommandLine.h"
#include "engine/backend/SdlBackend.h"
#include "tests/app/support/RunAppWith.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The one version: the project's, with the git description after a "+" when the build had one.
TEST(GameVersionTest, VersionFlagLogAndWindowTitleShowTheSameVersion) {
  const std::string version = GameVersion();
  EXPECT_EQ(version.rfind("0.", 0), 0u) << version;
  EXPECT_EQ(version.find_first_of(" -_/"), std::string::npos) << "a Debian version: " << version;

  Engine::Testing::ChildProcess game(STICKER_ROOM_EXECUTABLE, {"--version"});
  EXPECT_EQ(game.ReadLine(30), "sticker-room " + version);
  EXPECT_EQ(game.Wait(), 0);

  const Engine::Testing::TempFolder temp("version-log");
  ASSERT_EQ(Engine::Testing::RunAppWith({"--headless", "--data-dir", temp.path().string(), "--frames", "2"}),
            0);
  std::ifstream log(temp.path() / "game.log");
  std::string first;
  std::getline(log, first);
  EXPECT_EQ(first, "Sticker Room " + version + ": progress and log in " + temp.path().string());

  EXPECT_EQ(WindowOptionsFor(AppOptions{}, "content").title, "Sticker Room " + version);
}

// The game's window is letterboxed and carries the content's icon; it opens where it was left unless
// the command line fixes its size or takes pictures, which must not depend on an earlier run.
TEST(GameWindowOptionsTest, TheGameWindowRemembersItsPlaceOnlyWhenNothingFixesIt) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool remember;
  };
  const Case cases[] = {
      {"no flags", {}, true},
      {"--size", {"--size", "400x800"}, false},
      {"--screenshot", {"--screenshot", "a.png", "--frames", "3"}, false},
      {"--shots", {"--autoplay", "1", "--shots", "shots"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult parsed = ParseCommandLine(c.args);
    ASSERT_EQ(parsed.error, "");
    const Engine::WindowOptions window = WindowOptionsFor(parsed.options, "content");
    EXPECT_EQ(window.remember, c.remember);
    EXPECT_TRUE(window.letterbox);
    EXPECT_EQ(window.icon, std::filesystem::path("content") / "Sprites" / "AppIcon.png");
  }
}

}  // namespace
