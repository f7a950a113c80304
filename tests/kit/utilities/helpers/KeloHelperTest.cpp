/*
 * Exercises a set of static helpers: shuffling and distinct random draws, conversion between text
 * and integer lists, ordinals, tablet detection, clipboard copying and testing whether a pointer
 * is over the UI. Requests that cannot be met are expected to log an error instead of throwing.
 * Random, Screen and Clipboard are global state, so tests set them up first, and the tablet and
 * clipboard tests put them back.
 */
#include "kit/utilities/helpers/KeloHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Clipboard.h"
#include "engine/core/Screen.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

class KeloHelperTest : public Engine::Testing::EngineFixture {};

TEST_F(KeloHelperTest, ShuffleKeepsTheItemsAndReachesEveryOrder) {
  Engine::Random::Seed(3);
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> list{1, 2, 3};
    KeloHelper::ShuffleList(list);
    ++orders[list];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Six orders over 6000 shuffles average 1000 each, with a standard deviation near 29, so 120 is
  // about four of them; the fixed seed keeps the counts repeatable.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 120);
  std::vector<int> empty;
  KeloHelper::ShuffleList(empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(KeloHelperTest, RandomizeWithoutRepeatDrawsDistinctNumbers) {
  // The upper bound is excluded, so 0 to 5 offers five numbers, and with no count given the whole
  // range comes back.
  std::vector<int> all = KeloHelper::RandomizeWithoutRepeat(0, 5);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
  std::vector<int> some = KeloHelper::RandomizeWithoutRepeat(10, 20, 4);
  EXPECT_EQ(some.size(), 4u);
  std::sort(some.begin(), some.end());
  EXPECT_EQ(std::adjacent_find(some.begin(), some.end()), some.end());
  EXPECT_GE(some.front(), 10);
  EXPECT_LT(some.back(), 20);
}

TEST_F(KeloHelperTest, AskingForMoreNumbersThanThereAreIsReported) {
  EXPECT_EQ(KeloHelper::RandomizeWithoutRepeat(0, 3, 5).size(), 3u);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(KeloHelperTest, TextToIntList) {
  struct Case {
    std::string text;
    std::string separator;
    std::vector<int> expected;
  };
  // The last piece is lenient: when it is empty or not an integer it is dropped without an error,
  // so "4,5,x" gives {4, 5}. An empty separator leaves the text as one last piece, which is why
  // "1,2" yields nothing and "7" yields 7.
  const std::vector<Case> cases{
      {"4,5,6", ",", {4, 5, 6}}, {"4,5,", ",", {4, 5}}, {"", ",", {}},
      {"-3;;7", ";;", {-3, 7}},  {"12", ",", {12}},     {"4,5,x", ",", {4, 5}},
      {" 8 , 9", ",", {8, 9}},   {"1,2", "", {}},       {"7", "", {7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeloHelper::ConverStringToIntList(c.text, c.separator), c.expected) << c.text;
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(KeloHelperTest, APieceThatIsNotAnIntegerFailsTheConversion) {
  // A bad piece before the last discards the whole list and logs one error. 99999999999 is refused
  // because it exceeds the int range.
  for (const char* text : {"4,x,6", "4,,6", "1.5,2", "99999999999,1"}) {
    EXPECT_TRUE(KeloHelper::ConverStringToIntList(text, ",").empty()) << text;
  }
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 4u);
}

TEST_F(KeloHelperTest, IntListToText) {
  EXPECT_EQ(KeloHelper::ConvertIntListToString({1, 2, 3}, ","), "1,2,3");
  EXPECT_EQ(KeloHelper::ConvertIntListToString({}, ","), "");
  EXPECT_EQ(KeloHelper::ConvertIntListToString({-4}, ", "), "-4");
  const std::vector<int> list{7, 0, -2};
  EXPECT_EQ(KeloHelper::ConverStringToIntList(KeloHelper::ConvertIntListToString(list, "|"), "|"), list);
}

TEST_F(KeloHelperTest, Ordinals) {
  // The last two digits decide first: 11 to 13 take "th", hence 111th and 213th, while 101 and
  // 1001 go by their final 1. The negative case comes back without a suffix.
  const std::vector<std::pair<int, std::string>> cases{
      {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},       {9, "9th"},
      {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},     {23, "23rd"},
      {101, "101st"}, {111, "111th"}, {112, "112th"}, {213, "213th"}, {1001, "1001st"}, {-1, "-1"},
  };
  for (const auto& [number, expected] : cases) EXPECT_EQ(KeloHelper::NumberToPosition(number), expected);
}

TEST_F(KeloHelperTest, TabletsHaveALargeDiagonal) {
  // The diagonal in pixels over the dpi gives inches: 2203 / 440 is about 5.0 and 2560 / 264 about
  // 9.7. A dpi of 0 allows no such division and counts as not a tablet.
  Engine::Screen::Set(1080, 1920, 440);  // a phone: about 5 inches
  EXPECT_FALSE(KeloHelper::IsTablet());
  Engine::Screen::Set(1536, 2048, 264);  // a tablet: about 9.7 inches
  EXPECT_TRUE(KeloHelper::IsTablet());
  Engine::Screen::Set(540, 960, 0);
  EXPECT_FALSE(KeloHelper::IsTablet());
  Engine::Screen::Set(540, 960);
}

TEST_F(KeloHelperTest, CopiedTextReachesTheClipboard) {
  std::string platform;
  Engine::Clipboard::SetWriter([&](const std::string& text) {
    platform = text;
    return true;
  });
  KeloHelper::CopyToClipboard("code 42");
  EXPECT_EQ(platform, "code 42");
  EXPECT_EQ(Engine::Clipboard::text(), "code 42");
  Engine::Clipboard::SetWriter([](const std::string&) { return false; });
  KeloHelper::CopyToClipboard("refused");
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
  // The writer is static and would outlive the test, so it is cleared here to keep later copies
  // from being refused.
  Engine::Clipboard::SetWriter(nullptr);
}

class PointerOverUiTest : public Engine::Testing::EngineFixture {
 protected:
  PointerOverUiTest() {
    Engine::Screen::Set(540, 960);
    Engine::Canvas* canvas = Engine::Testing::MakeCanvas(scene());
    // A button-sized box at the top of the screen.
    Engine::Testing::MakeBox(scene(), "Box", canvas->transform(), {0, 700}, {400, 200});
    Step();
  }
  const Engine::vec2 onUi{270, 830};
  const Engine::vec2 offUi{270, 200};
};

TEST_F(PointerOverUiTest, TheMouseCountsWheneverItIsOverTheUi) {
  Move(onUi);
  Step();
  EXPECT_TRUE(KeloHelper::IsPointerOverUi());
  Press(offUi);
  Step();
  EXPECT_FALSE(KeloHelper::IsPointerOverUi());
}

TEST_F(PointerOverUiTest, OnlyTouchesThatBeganThisFrameCount) {
  Press(onUi, Engine::PointerSource::Touch);
  Step();
  EXPECT_TRUE(KeloHelper::IsPointerOverUi());
  Step();
  EXPECT_FALSE(KeloHelper::IsPointerOverUi());
  // The first finger is never lifted from the box, so this also shows that a new touch elsewhere
  // does not make the held one count.
  Press(offUi, Engine::PointerSource::Touch, 1);
  Step();
  EXPECT_FALSE(KeloHelper::IsPointerOverUi());
}

}  // namespace
}  // namespace KeloUtilities
