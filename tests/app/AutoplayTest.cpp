#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/store/KeyValueStore.h"
#include "kit/utilities/stickerart/RgbaImage.h"
#include "tests/app/support/RunAppWith.h"
#include "tests/app/support/SelfPlay.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::Testing::LevelLine;

// Runs the game with `args`; its printed lines go to `out`.
int RunWith(std::vector<std::string> args, std::string& out) {
  testing::internal::CaptureStdout();
  const int code = Engine::Testing::RunAppWith(std::move(args));
  out = testing::internal::GetCapturedStdout();
  return code;
}

// The level lines, exactly as self-play prints them; its other lines say a gift was opened, a
// multiplied reward was claimed, a pen was bought on the customisation screen or a room upgrade on
// the home screen.
std::vector<LevelLine> LevelLines(const std::string& out) {
  static const std::regex other(
      R"((gift-opened gift=\d+|multiplied-reward multiplier=[1-5] coins=\d+|pen-bought pen=\d+ price=\d+ coins=\d+)"
      R"(|upgrade-bought upgrade=\d+ price=\d+ coins=\d+))");
  std::vector<LevelLine> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, other)) continue;
    const std::optional<LevelLine> level = Engine::Testing::ParseLevelLine(line);
    EXPECT_TRUE(level) << line;
    if (level) lines.push_back(*level);
  }
  return lines;
}

// The coins spent on pens, and the pens bought, in order.
int Spent(const std::string& out, std::vector<int>& pens) {
  static const std::regex bought(R"(pen-bought pen=(\d+) price=(\d+) coins=\d+)");
  int spent = 0;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, bought)) continue;
    pens.push_back(std::stoi(m[1]));
    spent += std::stoi(m[2]);
  }
  return spent;
}

struct UpgradeLine {
  int upgrade, price, coins;
};

// The room upgrades bought, in order.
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

// The coins spent on room upgrades.
int UpgradesSpent(const std::string& out) {
  int spent = 0;
  for (const UpgradeLine& line : UpgradeLines(out)) spent += line.price;
  return spent;
}

int Count(const std::string& out, const std::string& start) {
  int count = 0;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) count += line.rfind(start, 0) == 0 ? 1 : 0;
  return count;
}

// The real game on its baked content, played through pointer events only: every level is won, paid
// and saved, and a second run goes on from the saved progress. Self-play spends nothing here.
TEST(AutoplayTest, PlaysLevelsEndToEndAndASecondRunGoesOnFromTheSave) {
  const Engine::Testing::TempFolder temp("autoplay");
  const std::filesystem::path& folder = temp.path();
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "2", "--speed", "4", "--shop",
                     "no"},
                    out),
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
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "1", "--shop", "no"}, out),
            0);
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

// Fourteen levels by pointer only: the win screen's gift bar earns gifts that are opened, every third
// level claims the multiplied reward, the coins buy room upgrades on the home screen and, once the
// upgrades cost more than a pen, a pen on the customisation screen, every coin printed is in the
// balance, and a second run goes on with sticker 15.
TEST(AutoplayTest, FourteenLevelsGoThroughTheWinScreenGiftsAndTheMultipliedReward) {
  const Engine::Testing::TempFolder temp("autoplay14");
  const std::string folder = temp.path().string();
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder, "--autoplay", "14", "--speed", "4"}, out), 0) << out;
  const std::vector<LevelLine> lines = LevelLines(out);
  ASSERT_EQ(lines.size(), 14u);
  int coins = 0, stuck = 0;
  for (const LevelLine& line : lines) coins += line.reward;
  std::vector<int> pens;
  coins -= Spent(out, pens) + UpgradesSpent(out);
  EXPECT_EQ(lines.back().coins, coins)
      << "the coins are the printed rewards less the pens and upgrades bought";
  EXPECT_GE(Count(out, "gift-opened"), 1);
  EXPECT_EQ(Count(out, "multiplied-reward"), 4) << "levels 3, 6, 9 and 12";
  ASSERT_GE(pens.size(), 1u) << "the rewards of fourteen levels buy a pen on the customisation screen";
  const Engine::KeyValueStore save(temp.path() / "save.db");
  const std::string owned = "," + save.GetString("AVAILABLE_PEN_SKINS", "") + ",";
  for (const int pen : pens) EXPECT_NE(owned.find("," + std::to_string(pen) + ","), std::string::npos) << pen;
  for (const char* wall : {"SURFACE_STATERoom1", "SURFACE_STATERoom2", "SURFACE_STATERoom3"})
    stuck += static_cast<int>(
        nlohmann::json::parse(save.GetString(wall, R"({"stickers":[]})"))["stickers"].size());
  EXPECT_EQ(stuck, 14) << "every sticker is on a wall";

  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder, "--autoplay", "1", "--multiplied", "no"}, out), 0);
  const std::vector<LevelLine> next = LevelLines(out);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].sticker, 15);
  std::vector<int> laterPens;
  EXPECT_EQ(next[0].coins, coins - Spent(out, laterPens) - UpgradesSpent(out) + next[0].reward);
}

// Every sticker from an empty folder, by pointer only: the 48 levels complete all four packs and open
// the three rooms, whose walls hold 8, 12 and the last 28 stickers. Whenever the coins reach the next
// upgrade, self-play goes home and buys it, in order and at 5 x (n + 1)^2; the coins at the end are
// the rewards less the prices (of the pens it bought on its visits too), and the save keeps the count.
TEST(AutoplayTest, EveryStickerOpensEveryPackAndRoomAndBuysRoomUpgradesWheneverTheCoinsReach) {
  const Engine::Testing::TempFolder temp("autoplay48");
  std::string out;
  ASSERT_EQ(
      RunWith({"--headless", "--data-dir", temp.path().string(), "--autoplay", "48", "--speed", "4"}, out), 0)
      << out;
  const std::vector<LevelLine> levels = LevelLines(out);
  ASSERT_EQ(levels.size(), 48u);
  EXPECT_EQ(levels.back().stuck, 48);
  const std::vector<UpgradeLine> upgrades = UpgradeLines(out);
  ASSERT_GE(upgrades.size(), 4u);
  int rewards = 0, prices = 0;
  for (const LevelLine& line : levels) rewards += line.reward;
  for (size_t i = 0; i < upgrades.size(); ++i) {
    EXPECT_EQ(upgrades[i].upgrade, static_cast<int>(i));
    EXPECT_EQ(upgrades[i].price, 5 * static_cast<int>((i + 1) * (i + 1)));
    prices += upgrades[i].price;
  }
  std::vector<int> pens;
  EXPECT_EQ(levels.back().coins, rewards - prices - Spent(out, pens));
  const Engine::KeyValueStore save(temp.path() / "save.db");
  EXPECT_EQ(save.GetInt("NEXT_UPGRADE", 0), static_cast<int>(upgrades.size()));
  EXPECT_EQ(save.GetInt("CUR_CHAPTER_INDEX", 0), 2) << "the third room is open";
  for (int pack = 0; pack < 4; ++pack)
    EXPECT_EQ(save.GetString("STICKER_PACK_STATE_" + std::to_string(pack), ""), "2,2,2,2,2,2,2,2,2,2,2,2")
        << pack;
  const std::pair<const char*, size_t> walls[] = {{"Room1", 8}, {"Room2", 12}, {"Room3", 28}};
  for (const auto& [room, stickers] : walls) {
    const auto wall = nlohmann::json::parse(save.GetString(std::string("SURFACE_STATE") + room, "{}"));
    EXPECT_EQ(wall.value("stickers", nlohmann::json::array()).size(), stickers) << room;
  }
}

TEST(AutoplayTest, ShotsNeedTheWindowAndSelfPlay) {
  std::string out;
  EXPECT_EQ(RunWith({"--headless", "--autoplay", "1", "--shots", "/tmp/none"}, out), 2);
  EXPECT_EQ(RunWith({"--shots", "/tmp/none"}, out), 2);
}

TEST(AutoplayTest, AnOrderOfStickersNeedsSelfPlay) {
  std::string out;
  EXPECT_EQ(RunWith({"--headless", "--frames", "1", "--order", "random"}, out), 2);
}

// A save with 47 of the 48 stickers completed, every pack open: the first and the last pack's states
// as given, the two between them completed.
void SaveFortySevenDone(const std::filesystem::path& folder, const char* pack0, const char* pack3) {
  Engine::KeyValueStore save(folder / "save.db");
  save.SetInt("COMPLETED_STICKERS_COUNT", 47);
  save.SetInt("UNLOCKED_PACKS_COUNT", 5);
  save.SetString("STICKER_PACK_STATE_0", pack0);
  save.SetString("STICKER_PACK_STATE_1", "2,2,2,2,2,2,2,2,2,2,2,2");
  save.SetString("STICKER_PACK_STATE_2", "2,2,2,2,2,2,2,2,2,2,2,2");
  save.SetString("STICKER_PACK_STATE_3", pack3);
}

// The one sticker left to play is on the first page while the screen opens on the last: self-play
// drags the pages back to it.
TEST(AutoplayTest, SelfPlayDragsThePagesToTheStickerItChooses) {
  const Engine::Testing::TempFolder temp("autoplay-pages");
  const std::filesystem::path& folder = temp.path();
  SaveFortySevenDone(folder, "2,2,2,1,2,2,2,2,2,2,2,2", "2,2,2,2,2,2,2,2,2,2,2,2");
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "1", "--speed", "4"}, out),
            0);
  const std::vector<LevelLine> lines = LevelLines(out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].sticker, 4);
}

// With the last sticker done there is nothing left to tap on level selection, the only road of a
// self-play that does not shop (shopping, it would go on from the home screen): the run fails and
// says why.
TEST(AutoplayTest, SelfPlayFailsNamingWhyWhenNoStickerIsLeftToPlay) {
  const Engine::Testing::TempFolder temp("autoplay-done");
  const std::filesystem::path& folder = temp.path();
  SaveFortySevenDone(folder, "2,2,2,2,2,2,2,2,2,2,2,2", "2,2,2,2,2,2,2,2,2,2,2,1");
  std::string out;
  EXPECT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "2", "--speed", "4", "--shop",
                     "no"},
                    out),
            1);
  ASSERT_EQ(LevelLines(out).size(), 1u);
  std::ifstream log(folder / "game.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("finds no sticker it can play on the level selection after 1 levels: 48 of 48 stickers "
                      "are completed"),
            std::string::npos)
      << text;
}

// A line drawing as a player might scan one: a ring of ink on white paper, split by a line across.
void WriteSplitRing(const std::filesystem::path& file) {
  constexpr int kSide = 128;
  RgbaImage picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float r = glm::distance(Engine::vec2(x, y), Engine::vec2(64));
      const bool ink = (r > 44 && r < 50) || (r < 50 && y >= 62 && y < 66);
      picture.At(x, y) = ink ? Rgba8{20, 20, 20, 255} : Rgba8{255, 255, 255, 255};
    }
  }
  ASSERT_TRUE(picture.WritePng(file));
}

// A picture imported at start is played before the packs' stickers: self-play swipes to My stickers
// and taps its slot. It counts as a level and pays, leaves the packs as they were, and after a restart
// it is still on the wall and its slot done, so the next run plays the game's next sticker.
TEST(AutoplayTest, AnImportedDrawingIsPlayedFromMyStickersAndStaysOnTheWallAfterARestart) {
  const Engine::Testing::TempFolder temp("autoplay-imported");
  const std::filesystem::path& folder = temp.path();
  WriteSplitRing(folder / "ring.png");
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", (folder / "data").string(), "--import",
                     (folder / "ring.png").string(), "--autoplay", "2", "--speed", "4", "--shop", "no"},
                    out),
            0)
      << out;
  const std::vector<LevelLine> first = LevelLines(out);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].sticker, 1) << "a new player's first sticker starts at once";
  EXPECT_EQ(first[1].sticker, 0) << "the player's own sticker has no number of the packs";
  EXPECT_EQ(first[1].level, 2);
  EXPECT_GE(first[1].reward, 20);
  EXPECT_EQ(first[1].stuck, 2);
  {
    const Engine::KeyValueStore save(folder / "data" / "save.db", Engine::KeyValueStore::Access::ReadOnly);
    EXPECT_EQ(save.GetString("IMPORTED_STICKERS", ""), "1");
    EXPECT_EQ(save.GetString("STICKER_PACK_STATE_0", ""), "2,1,1,1,1,1,1,1,1,1,1,1");
    const auto wall = nlohmann::json::parse(save.GetString("SURFACE_STATERoom1", "{}"));
    EXPECT_EQ(wall["stickers"], nlohmann::json({"Cat", "MySticker1"}));
  }
  ASSERT_EQ(RunWith({"--headless", "--data-dir", (folder / "data").string(), "--autoplay", "1", "--speed",
                     "4", "--shop", "no"},
                    out),
            0)
      << out;
  const std::vector<LevelLine> second = LevelLines(out);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].sticker, 2) << "the imported sticker is done: it is not played again";
  EXPECT_EQ(second[0].stuck, 3) << "it came back on the wall";
}

// The stickers started, in order, from the analytics of a run.
std::vector<int> StartedStickers(const std::filesystem::path& folder) {
  std::vector<int> started;
  std::ifstream in(folder / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["event"] == "sticker_started") started.push_back(event["params"]["sticker"].get<int>() - 1);
  }
  return started;
}

// Twelve levels chosen at random on the level selection, by taps only: the first pack's tenth
// completion opens the second pack, and no sticker starts while its pack is locked. Self-play does not
// shop here, since it goes on from a purchase with the home screen's PLAY, which takes the next sticker
// in order rather than one chosen on the level selection.
TEST(AutoplayTest, RandomOrderPlaysOnlyUnlockedStickersAndOpensTheSecondPack) {
  const Engine::Testing::TempFolder temp("autoplay-random");
  const std::filesystem::path& folder = temp.path();
  std::string out;
  ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.string(), "--autoplay", "12", "--order", "random",
                     "--seed", "5", "--speed", "4", "--shop", "no"},
                    out),
            0);
  const std::vector<LevelLine> lines = LevelLines(out);
  ASSERT_EQ(lines.size(), 12u);
  const std::vector<int> started = StartedStickers(folder);
  ASSERT_EQ(started.size(), 12u);
  std::vector<int> completedInFirstPack;
  for (size_t i = 0; i < started.size(); ++i) {
    SCOPED_TRACE(i);
    const int sticker = started[i];
    EXPECT_EQ(lines[i].sticker, sticker + 1) << "the sticker started is the one completed";
    EXPECT_TRUE(sticker < 12 || completedInFirstPack.size() >= 10)
        << "sticker " << sticker + 1 << " was locked";
    EXPECT_EQ(std::count(started.begin(), started.begin() + static_cast<long>(i), sticker), 0)
        << "a completed sticker cannot be started again";
    if (sticker < 12) completedInFirstPack.push_back(sticker);
  }
  EXPECT_FALSE(std::is_sorted(started.begin(), started.end())) << "out of order";
  const Engine::KeyValueStore save(folder / "save.db");
  EXPECT_EQ(save.GetInt("UNLOCKED_PACKS_COUNT", 0), 2);
  EXPECT_EQ(save.GetString("STICKER_PACK_STATE_1", "").find('0'), std::string::npos) << "pack 2 is open";
}

}  // namespace
