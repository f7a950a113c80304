// A gain of 25 coins in the main scene in a real window: part-way through the flight the coin icons
// are drawn between the burst at the screen's centre and the bar at the top, as golden coins over
// the scene.
#include <gtest/gtest.h>

#include <vector>

#include "kit/casual/consumables/ConsumablesManager.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr float kIntoTheFlight = 1.15f;  // the first coin takes off at 0.75 s and lands at 1.25 s

// One of the coin's golds: its face, its embossed star or its rim, however the picture is filtered.
bool IsCoinGold(Color32 c) {
  return c.r >= 215 && c.g >= 150 && c.g <= 225 && c.b <= 90;
}

class CoinBarScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    coins_ = KeloCasualGameKit::ConsumablesManager::Instance();
    ASSERT_NE(coins_, nullptr);
  }

  GameWindow window_;
  KeloCasualGameKit::ConsumablesManager* coins_ = nullptr;
};

TEST_F(CoinBarScreenshotTest, DuringA25CoinGainTheIconsFlyFromTheBurstTowardsTheBar) {
  window_.Run(0.1f);
  KeloCasualGameKit::Consumable& record = coins_->consumables.front();
  const vec2 bar = record.Bar->IconRectTransform()->PivotScreenPosition();
  const vec2 burst(GameWindow::kWidth * 0.5f, GameWindow::kHeight * 0.5f);
  coins_->AddUnits("coins", 25);
  window_.Run(kIntoTheFlight);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  // Where the icons were drawn: a frame updates them before it draws.
  std::vector<vec2> icons;
  for (const auto& icon : record.AnimationUnitsPool.takenUnits())
    icons.push_back(icon->PivotScreenPosition());
  ASSERT_EQ(icons.size(), 3u) << "25 coins fly as 3 icons";
  int between = 0;
  for (const vec2 at : icons) {
    const Color32 c = GameWindow::PixelAt(*shot, at);
    EXPECT_TRUE(IsCoinGold(c)) << "a coin at " << at.x << "," << at.y << ": " << int(c.r) << "," << int(c.g)
                               << "," << int(c.b);
    const float travelled = (at.y - burst.y) / (bar.y - burst.y);
    between += travelled > 0.25f && travelled < 0.9f;
  }
  EXPECT_GE(between, 1) << "at least one coin is well on its way between the burst and the bar";
}

}  // namespace
}  // namespace Engine::Testing
