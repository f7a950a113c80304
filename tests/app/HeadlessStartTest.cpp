/*
 * Starts the app through RunAppWith with command-line flags and temporary folders, and judges each
 * start by its exit code: 0 for success, 1 for content that does not load, 2 for a refused flag.
 * Where the logged events matter, ReadLines then turns the analytics.jsonl left in the data folder
 * into JSON values to compare.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/support/RunAppWith.h"
#include "tests/support/TempFolder.h"

namespace {

// Each line must be one complete JSON value: a blank or cut-off line makes parse throw and fails
// the test, while a missing file gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(HeadlessStartTest, AnEmptyDataFolderStartsLevelZeroAndLogsTheStart) {
  const Engine::Testing::TempFolder temp("headless-start");
  const std::filesystem::path& folder = temp.path();
  ASSERT_EQ(Engine::Testing::RunAppWith({"--headless", "--data-dir", folder.string(), "--frames", "30"}), 0);
  const std::vector<nlohmann::json> lines = ReadLines(folder / "analytics.jsonl");
  std::vector<std::string> names;
  for (const auto& line : lines) names.push_back(line["event"]);
  // The whole list is compared, so an extra, missing or reordered event fails, and the assert
  // keeps lines[0] and lines[2] below in range.
  ASSERT_EQ(names, (std::vector<std::string>{"ab_test", "level_started", "sticker_started"}));
  EXPECT_EQ(lines[0]["params"],
            nlohmann::json::parse(R"({"interstitialPlacement":0,"ab_experiment_ftueVariation":0})"));
  EXPECT_EQ(lines[2]["params"], nlohmann::json::parse(R"({"sticker":1})"));
}

TEST(HeadlessStartTest, RemoteValuesComeFromTheGivenFile) {
  const Engine::Testing::TempFolder temp("headless-remote");
  const std::filesystem::path& folder = temp.path();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the app opens it.
  std::ofstream(folder / "ab.json") << R"({"interstitialPlacement": 2, "ab_experiment_ftueVariation": 1})";
  ASSERT_EQ(Engine::Testing::RunAppWith({"--headless", "--data-dir", folder.string(), "--frames", "30",
                                         "--remote-config", (folder / "ab.json").string()}),
            0);
  const std::vector<nlohmann::json> lines = ReadLines(folder / "analytics.jsonl");
  ASSERT_FALSE(lines.empty());
  // 2 and 1 differ from the 0 and 0 logged by a start in an empty folder, so defaults cannot pass
  // for the file's values.
  EXPECT_EQ(lines[0]["params"],
            nlohmann::json::parse(R"({"interstitialPlacement":2,"ab_experiment_ftueVariation":1})"));
}

TEST(HeadlessStartTest, TheContentCheckNeedsNoDisplay) {
  const Engine::Testing::TempFolder temp("content-check");
  const char* display = std::getenv("DISPLAY");
  // Copied because the string that getenv points to may not survive unsetenv; afterwards the
  // pointer only tells whether the variable was set.
  const std::string kept = display ? display : "";
  ::unsetenv("DISPLAY");
  // An expectation, not an assertion, so that a failure still reaches the line that restores
  // DISPLAY for later tests.
  EXPECT_EQ(Engine::Testing::RunAppWith({"--check-content", "--data-dir", temp.path().string()}), 0);
  if (display) ::setenv("DISPLAY", kept.c_str(), 1);
}

// Folders where the data folder's files should be are errors that name them; the start goes on (a
// folder named remote-config.json threw from the stream that read it and aborted every start).
TEST(HeadlessStartTest, FoldersInPlaceOfTheDataFolderFilesStopNothing) {
  const Engine::Testing::TempFolder data("folder-files");
  for (const char* name : {"remote-config.json", "game.log", "analytics.jsonl"})
    std::filesystem::create_directories(data.path() / name);
  EXPECT_EQ(Engine::Testing::RunAppWith({"--headless", "--data-dir", data.path().string(), "--frames", "30"}),
            0);
  // Now the flag itself names a folder too, not just the file looked up in the data folder.
  EXPECT_EQ(Engine::Testing::RunAppWith({"--headless", "--data-dir", data.path().string(), "--frames", "30",
                                         "--remote-config", data.path().string()}),
            0);
}

// The content comes from the folder given, not from the one beside the executable: a folder whose main
// scene is broken fails both the check and the start, and a folder that is not there is a bad flag.
TEST(HeadlessStartTest, TheContentFolderCanBeGiven) {
  const Engine::Testing::TempFolder data("content-dir-data");
  const Engine::Testing::TempFolder content("content-dir");
  std::filesystem::create_directories(content.path() / "Scenes");
  content.Write("Scenes/Main.scene.json", "{not json");
  const std::vector<std::string> common = {"--data-dir", data.path().string(), "--content-dir",
                                           content.path().string()};
  auto with = [&common](std::vector<std::string> args) {
    args.insert(args.end(), common.begin(), common.end());
    return Engine::Testing::RunAppWith(args);
  };
  EXPECT_EQ(with({"--check-content"}), 1);
  EXPECT_EQ(with({"--headless", "--frames", "5"}), 1);
  // Nothing creates this subfolder, and 2 tells it apart from the 1 of content that is there but
  // broken.
  EXPECT_EQ(Engine::Testing::RunAppWith({"--headless", "--content-dir", (content.path() / "none").string()}),
            2);
}

}  // namespace
