#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/store/KeyValueStore.h"
#include "tests/app/support/RunAppWith.h"
#include "tests/support/TempFolder.h"

namespace {

struct LevelLine {
  int level, sticker, reward, coins, stuck;
};

// Runs the game with `args`; its printed lines go to `out`.
int RunWith(std::vector<std::string> args, std::string& out) {
  testing::internal::CaptureStdout();
  const int code = Engine::Testing::RunAppWith(std::move(args));
  out = testing::internal::GetCapturedStdout();
  return code;
}

// The level lines, exactly as self-play prints them; its other lines say a gift was opened, a
// multiplied reward was claimed or a room upgrade was bought.
std::vector<LevelLine> LevelLines(const std::string& out) {
  static const std::regex format(
      R"(level-complete level=(\d+) sticker=(\d+) reward=(\d+) coins=(\d+) stuck=(\d+))");
  static const std::regex other(
      R"((gift-opened gift=\d+|multiplied-reward multiplier=[1-5] coins=\d+|upgrade-bought upgrade=\d+ price=\d+ coins=\d+))");
  std::vector<LevelLine> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, other)) continue;
    EXPECT_TRUE(std::regex_match(line, m, format)) << line;
    if (m.empty()) continue;
    lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
  }
  return lines;
}

int Count(const std::string& out, const std::string& start) {
  int count = 0;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) count += line.rfind(start, 0) == 0 ? 1 : 0;
  return count;
}

// The real game on its baked content, played through pointer events only: every level is won, paid
// and saved, and a second run goes on from the saved progress.
TEST(AutoplayTest, PlaysLevelsEndToEndAndASecondRunGoesOnFromTheSave) {
  const Engine::Testing::TempFolder temp("autoplay");
  const std::filesystem::path& folder = temp.path();
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "2", "--speed", "4"}, out),
            0);
  const std::vector<LevelLine> first = LevelLines(out);
  ASSERT_EQ(first.size(), 2u);
  int coins = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    coins += first[i].reward;
    EXPECT_EQ(first[i].level, static_cast<int>(i) + 1);
    EXPECT_EQ(first[i].sticker, static_cast<int>(i) + 1);
    EXPECT_GE(first[i].reward, 20);
    EXPECT_LE(first[i].reward, 30);
    EXPECT_EQ(first[i].coins, coins);
    EXPECT_EQ(first[i].stuck, static_cast<int>(i) + 1);
  }
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "1"}, out), 0);
  const std::vector<LevelLine> second = LevelLines(out);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].level, 3);
  EXPECT_EQ(second[0].sticker, 3) << "the restart goes on with the sticker after the two played";
  EXPECT_EQ(second[0].coins, coins + second[0].reward);
  EXPECT_EQ(second[0].stuck, 3);  // the stickers of the first run are still on the wall

  // Each sticker was dragged to a spot of its own, as a player spreads them over the wall.
  const Engine::KeyValueStore save(folder / "save.db");
  const auto wall = nlohmann::json::parse(save.GetString("SURFACE_STATERoom1", "{}"));
  std::vector<Engine::vec3> spots;
  for (const auto& p : wall["stickerLocalPositions"]) spots.emplace_back(p["x"], p["y"], p["z"]);
  ASSERT_EQ(spots.size(), 3u);
  for (size_t i = 0; i < spots.size(); ++i) {
    for (size_t j = i + 1; j < spots.size(); ++j)
      EXPECT_GT(glm::distance(spots[i], spots[j]), 0.1f) << "stickers " << i << " and " << j;
  }
}

// Twelve levels by pointer only: the win screen's gift bar earns gifts that are opened, every third
// level claims the multiplied reward, every coin printed is in the balance, and a second run goes on
// with sticker 13.
TEST(AutoplayTest, TwelveLevelsGoThroughTheWinScreenGiftsAndTheMultipliedReward) {
  const Engine::Testing::TempFolder temp("autoplay12");
  const std::string folder = temp.path().string();
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder, "--autoplay", "12", "--speed", "4"}, out), 0) << out;
  const std::vector<LevelLine> lines = LevelLines(out);
  ASSERT_EQ(lines.size(), 12u);
  int coins = 0, stuck = 0;
  for (const LevelLine& line : lines) coins += line.reward;
  EXPECT_EQ(lines.back().coins, coins) << "the coins are the sum of the printed rewards";
  EXPECT_GE(Count(out, "gift-opened"), 1);
  EXPECT_EQ(Count(out, "multiplied-reward"), 4) << "levels 3, 6, 9 and 12";
  const Engine::KeyValueStore save(temp.path() / "save.db");
  for (const char* wall : {"SURFACE_STATERoom1", "SURFACE_STATERoom2"})
    stuck += static_cast<int>(
        nlohmann::json::parse(save.GetString(wall, R"({"stickers":[]})"))["stickers"].size());
  EXPECT_EQ(stuck, 12) << "every sticker is on a wall";

  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder, "--autoplay", "1", "--multiplied", "no"}, out), 0);
  const std::vector<LevelLine> next = LevelLines(out);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].sticker, 13);
  EXPECT_EQ(next[0].coins, coins + next[0].reward);
}

struct UpgradeLine {
  int upgrade, price, coins;
};

std::vector<UpgradeLine> UpgradeLines(const std::string& out) {
  static const std::regex format(R"(upgrade-bought upgrade=(\d+) price=(\d+) coins=(\d+))");
  std::vector<UpgradeLine> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, format))
      lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])});
  }
  return lines;
}

// Forty levels from an empty folder, by pointer only: whenever the coins reach the next upgrade,
// self-play goes home and buys it, in order and at 5 x (n + 1)^2; the coins at the end are the
// rewards less the prices, and the save keeps the count.
TEST(AutoplayTest, FortyLevelsBuyRoomUpgradesOnTheHomeScreenWheneverTheCoinsReach) {
  const Engine::Testing::TempFolder temp("autoplay40");
  std::string out;
  ASSERT_EQ(
      RunWith({"--headless", "--data-dir", temp.path().string(), "--autoplay", "40", "--speed", "4"}, out), 0)
      << out;
  const std::vector<LevelLine> levels = LevelLines(out);
  ASSERT_EQ(levels.size(), 40u);
  const std::vector<UpgradeLine> upgrades = UpgradeLines(out);
  ASSERT_GE(upgrades.size(), 4u);
  int rewards = 0, prices = 0;
  for (const LevelLine& line : levels) rewards += line.reward;
  for (size_t i = 0; i < upgrades.size(); ++i) {
    EXPECT_EQ(upgrades[i].upgrade, static_cast<int>(i));
    EXPECT_EQ(upgrades[i].price, 5 * static_cast<int>((i + 1) * (i + 1)));
    prices += upgrades[i].price;
  }
  EXPECT_EQ(levels.back().coins, rewards - prices);
  const Engine::KeyValueStore save(temp.path() / "save.db");
  EXPECT_EQ(save.GetInt("NEXT_UPGRADE", 0), static_cast<int>(upgrades.size()));
}

TEST(AutoplayTest, ShotsNeedTheWindowAndSelfPlay) {
  std::string out;
  EXPECT_EQ(RunWith({"--headless", "--autoplay", "1", "--shots", "/tmp/none"}, out), 2);
  EXPECT_EQ(RunWith({"--shots", "/tmp/none"}, out), 2);
}

}  // namespace
