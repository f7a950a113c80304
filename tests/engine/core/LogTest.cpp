/*
 * Follows log lines to the places they can end up: the console (stderr), listeners and a file. The
 * tests check that markup tags are stripped on the way, that plain messages can be kept off the
 * console, and that the file receives lines logged before it was opened and lines logged after a
 * full disk has room again. The log is shared by the whole process, so each test that registers a
 * listener or turns the echo off in this process undoes it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/SmallVolume.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

// Only well-formed, known tags go, and the spaces beside them go only when a tag was removed: the
// yellow case loses its inner spaces, while the text without tags keeps its own. A tag with no
// value or no closing bracket stays as ordinary text.
TEST(LogTest, RichTextTagsNeverReachALine) {
  struct Case {
    const char* text;
    const char* plain;
  };
  const std::vector<Case> cases = {
      {"<color=yellow> GDPR doesn't apply! </color>", "GDPR doesn't apply!"},
      {"<color=#FF7B6B>25</color> coins", "25 coins"},
      {"<b>bold</b> and <i>leaning</i> and <size=40>big</size>", "bold and leaning and big"},
      {"  kept as given  ", "  kept as given  "},
      {"a < b and b > a", "a < b and b > a"},
      {"<color=>empty colour", "<color=>empty colour"},
      {"<color=red no end", "<color=red no end"},
      {"<colour=red>not a tag</colour>", "<colour=red>not a tag</colour>"},
      {"<color=yellow></color>", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::PlainText(c.text), c.plain) << c.text;

  std::vector<std::string> heard;
  const int handle = Log::AddListener([&heard](LogLevel, const std::string& line) { heard.push_back(line); });
  testing::internal::CaptureStderr();
  Log::Warning("<color=yellow> HAD KEY BEFORE: 1 </color>");
  const std::string console = testing::internal::GetCapturedStderr();
  Log::RemoveListener(handle);
  EXPECT_EQ(console, "warning: HAD KEY BEFORE: 1\n");
  // Listeners get the bare text, with the level as a separate argument; the "warning: " prefix
  // belongs to the console and the file.
  EXPECT_EQ(heard, std::vector<std::string>{"HAD KEY BEFORE: 1"});
}

TEST(LogTest, MessagesStayOffTheConsoleWhenAskedWarningsNever) {
  Log::SetEchoMessages(false);
  testing::internal::CaptureStderr();
  Log::Message("kept in the file only");
  Log::Warning("shown");
  const std::string console = testing::internal::GetCapturedStderr();
  Log::SetEchoMessages(true);
  EXPECT_EQ(console, "warning: shown\n");
}

// In a process of its own, whose log has never had a file: the lines of the start reach the file
// that opens later, ahead of the lines written after it.
TEST(LogDeathTest, TheStartsLinesReachTheFileOpenedLater) {
  // The threadsafe style runs the test binary anew for the child instead of only forking, so the
  // log there starts without the state that earlier tests left in this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TempFolder folder("log");
  const auto file = folder.path() / "game.log";
  // The exit code carries the verdict to the parent: 0 when the lines match in order, 1 when they
  // differ, 2 when the file could not be opened.
  EXPECT_EXIT(
      {
        Log::SetEchoMessages(false);
        Log::Message("before the file");
        Log::Warning("<b>also</b> before");
        if (!Log::OpenFile(file)) std::exit(2);
        Log::Message("after it");
        Log::CloseFile();
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::exit(
            lines == std::vector<std::string>{"before the file", "warning: also before", "after it"} ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A full disk loses the lines written while it is full, not every line after it.
TEST(LogTest, LinesReachTheFileAgainOnceTheDiskHasRoom) {
  SmallVolume volume(256 * 1024);
  if (!volume.mounted()) GTEST_SKIP() << volume.whyNot();
  const auto file = volume.path() / "game.log";
  Log::SetEchoMessages(false);
  ASSERT_TRUE(Log::OpenFile(file));
  ASSERT_TRUE(volume.Fill(0));
  for (int i = 0; i < 200; ++i) Log::Message("while the disk is full, line " + std::to_string(i));
  volume.Unfill();
  Log::Message("after room came back");
  Log::CloseFile();
  Log::SetEchoMessages(true);
  std::ifstream in(file);
  // Only the last line is compared, since the lines logged while the disk was full may be lost.
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  EXPECT_EQ(last, "after room came back");
}

}  // namespace
}  // namespace Engine::Testing
