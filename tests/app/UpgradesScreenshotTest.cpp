// The home screen and the settings pop-up of the main scene in a real window, tapped as a player taps:
// the home screen with its mint upgrade button before the first upgrade, the room with the potted
// plant grown in after it, and the settings pop-up over the dimmed room with its two toggles, the
// music one going pale when tapped.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/SettingsManager.h"
#include "game/rewards/UpgradesManager.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kTolerance = 14;  // per channel, of 255
const Color32 kMint{0x69, 0xDB, 0x7C, 255};
const Color32 kSky{0x4D, 0xAB, 0xF7, 255};
const Color32 kPale{0xDE, 0xE2, 0xE6, 255};
const Color32 kCloud{0xF1, 0xF3, 0xF5, 255};

class UpgradesScreenshotTest : public ::testing::Test {
 protected:
  // A returning player with 30 coins, on the home screen.
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().store().SetInt("COMPLETED_STICKERS_COUNT", 1);
    window_.runtime().store().SetFloat("CONSUMABLE_coins_UNITS", 30);
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    window_.Run(0.5f);
    GameManager::Instance()->GoToHome();
    window_.Run(2);
    upgrades_ = UpgradesManager::Instance();
    ASSERT_NE(upgrades_, nullptr);
  }
  Rect ScreenRect(const std::string& path) {
    return window_.scene().Find(path)->GetComponent<RectTransform>()->screenRect();
  }
  void Tap(vec2 at) {
    Input::QueueEvent({PointerAction::Press, at});
    window_.Run(GameWindow::kFrame);
    Input::QueueEvent({PointerAction::Release, at});
    window_.Run(GameWindow::kFrame);
  }
  // Where the middle of an upgrade's first part is drawn.
  static vec2 OnScreen(const Upgrade& upgrade) {
    const vec3 middle = upgrade.parts.front()->transform().position() + vec3(0, 0.25f, 0);
    return vec2(Camera::main()->WorldToScreenPoint(middle));
  }
  // The tangerine of the pot under the room's light.
  static bool Orange(Color32 c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 30; }
  // A point of the button's face clear of its label, its coin and its price.
  static vec2 FaceSpot(const Rect& face) { return face.min() + face.size() * vec2(0.06f, 0.55f); }

  GameWindow window_;
  UpgradesManager* upgrades_ = nullptr;
};

TEST_F(UpgradesScreenshotTest, TheFirstUpgradeGrowsThePlantInAndTheHomeScreenComesBack) {
  const Upgrade& plant = *upgrades_->upgrades.front();
  const vec2 pot = OnScreen(plant);
  auto before = window_.Frame();
  ASSERT_TRUE(before);
  const Rect button = ScreenRect("ScreensCanvas/Screens/HomeMenu/UpgradeBTN/Face");
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*before, FaceSpot(button)), kMint, kTolerance))
      << "the upgrade button in its mint";
  EXPECT_FALSE(Orange(GameWindow::PixelAt(*before, pot))) << "no pot yet";

  Tap(button.center());
  window_.Run(5);
  auto after = window_.Frame();
  ASSERT_TRUE(after);
  EXPECT_EQ(upgrades_->GetNextUpgrade(), 1);
  EXPECT_FLOAT_EQ(KeloCasualGameKit::ConsumablesManager::Instance()->GetConsumableUnits("coins"), 25);
  EXPECT_TRUE(Orange(GameWindow::PixelAt(*after, pot))) << "the tangerine pot stands in the room";
  EXPECT_EQ(upgrades_->upgradePriceTXT->text, "20");
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*after, FaceSpot(button)), kMint, kTolerance))
      << "back on the home screen, the next upgrade affordable";
}

TEST_F(UpgradesScreenshotTest, TheSettingsPopUpShowsItsTogglesAndTheMusicOneGoesPale) {
  const vec2 room(40, 380);
  auto before = window_.Frame();
  ASSERT_TRUE(before);
  Tap(ScreenRect("ScreensCanvas/Screens/HomeMenu/SettingsBTN").center());
  window_.Run(0.6f);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  EXPECT_LT(GameWindow::PixelAt(*shot, room).g, GameWindow::PixelAt(*before, room).g * 0.8f) << "dimmed";
  const std::string panel = "ScreensCanvas/Screens/SettingsPUP/Panel";
  const Rect title = ScreenRect(panel + "/TitleTXT");
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, title.min() + vec2(2, 2)), kCloud, kTolerance));
  // Each toggle's disc just inside its rim.
  const Rect sound = ScreenRect(panel + "/SoundBTN"), music = ScreenRect(panel + "/MusicBTN");
  const auto rim = [](const Rect& r) { return r.min() + r.size() * vec2(0.5f, 0.1f); };
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, rim(sound)), kMint, kTolerance));
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, rim(music)), kSky, kTolerance));

  Tap(music.center());
  window_.Run(0.2f);
  auto muted = window_.Frame();
  ASSERT_TRUE(muted);
  EXPECT_TRUE(SettingsManager::Instance()->IsMusicMuted());
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*muted, rim(music)), kPale, kTolerance));
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*muted, rim(sound)), kMint, kTolerance));
}

}  // namespace
}  // namespace Engine::Testing
