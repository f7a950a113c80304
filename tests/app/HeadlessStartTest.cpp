#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"

namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// A fresh folder unique to this run: other checkouts may run the same tests at the same time.
std::filesystem::path FreshFolder(const std::string& name) {
  std::random_device random;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sticker-room-" + name + "-" + std::to_string(random()));
  std::filesystem::remove_all(folder);
  return folder;
}

int RunWith(std::vector<std::string> args) {
  args.insert(args.begin(), "sticker-room");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return RunApp(static_cast<int>(argv.size()), argv.data());
}

TEST(HeadlessStartTest, AnEmptyDataFolderStartsLevelZeroAndLogsTheStart) {
  const std::filesystem::path folder = FreshFolder("headless-start");
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--frames", "30"}), 0);
  const std::vector<nlohmann::json> lines = ReadLines(folder / "analytics.jsonl");
  std::vector<std::string> names;
  for (const auto& line : lines) names.push_back(line["event"]);
  ASSERT_EQ(names, (std::vector<std::string>{"ab_test", "level_started", "sticker_started"}));
  EXPECT_EQ(lines[0]["params"],
            nlohmann::json::parse(R"({"interstitialPlacement":0,"ab_experiment_ftueVariation":0})"));
  EXPECT_EQ(lines[2]["params"], nlohmann::json::parse(R"({"sticker":1})"));
  std::filesystem::remove_all(folder);
}

TEST(HeadlessStartTest, RemoteValuesComeFromTheGivenFile) {
  const std::filesystem::path folder = FreshFolder("headless-remote");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "ab.json") << R"({"interstitialPlacement": 2, "ab_experiment_ftueVariation": 1})";
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--frames", "30", "--remote-config",
                     (folder / "ab.json").string()}),
            0);
  const std::vector<nlohmann::json> lines = ReadLines(folder / "analytics.jsonl");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["params"],
            nlohmann::json::parse(R"({"interstitialPlacement":2,"ab_experiment_ftueVariation":1})"));
  std::filesystem::remove_all(folder);
}

}  // namespace
