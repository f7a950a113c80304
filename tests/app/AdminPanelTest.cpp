// The admin panel of the real main scene, reached as a developer reaches it, by taps: the home button,
// the settings button, five taps on the hidden control, then the panel's reset, after which the game
// starts again exactly as a fresh install does.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/flow/SettingsManager.h"
#include "game/rewards/UpgradesManager.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "platform/UiScreens.h"
#include "tests/app/support/MainSceneDriver.h"
#include "tests/app/support/MainSceneFixture.h"

namespace Engine::Testing {
namespace {

const char* const kScreens = "ScreensCanvas/Screens/";

class AdminPanelTest : public MainSceneFixture {
 protected:
  // The scene loader must be in place before a test calls LoadScene, and the fixed 540 by 960
  // screen gives the taps the same layout on each run.
  AdminPanelTest() {
    ColoringDataFile::Register(baked);
    Screen::Set(540, 960);
    runtime().SetSceneLoader(MainSceneDriver::Build);
  }
  // Taps the centre of the control's rectangle, then lets half a second pass so that the tap takes
  // effect. A failed ASSERT leaves only this helper, and the test goes on.
  void TapOn(const std::string& path) {
    GameObject* control = scene().Find(kScreens + path);
    ASSERT_NE(control, nullptr) << path;
    driver.Tap(control->GetComponent<RectTransform>()->screenRect().center());
    StepFor(0.5f);
  }
  bool Active(const std::string& path) { return scene().Find(kScreens + path)->activeInHierarchy(); }
  int UpgradesInTheRoom() {
    int shown = 0;
    for (const auto& upgrade : UpgradesManager::Instance()->upgrades)
      shown += upgrade->gameObject().activeSelf();
    return shown;
  }

  MainSceneDriver driver{scene(), [this](float seconds) { StepFor(seconds); }};
};

TEST_F(AdminPanelTest, ATappedResetDeletesEveryKeyAndStartsTheGameAsAFreshInstallDoes) {
  const char* const progress[] = {"COMPLETED_STICKERS_COUNT", "NEXT_UPGRADE", "ADMIN_ENABLED",
                                  "SETTINGS_MUTE_MUSIC"};
  // Written before LoadScene, so that the scene starts from this progress: NEXT_UPGRADE 4 means
  // upgrades 0 to 3 are bought, the four counted below.
  store().SetInt("COMPLETED_STICKERS_COUNT", 5);
  store().SetInt("NEXT_UPGRADE", 4);
  store().SetInt("ADMIN_ENABLED", 1);
  store().SetInt("SETTINGS_MUTE_MUSIC", 1);
  store().SetFloat("CONSUMABLE_coins_UNITS", 500);
  runtime().LoadScene();
  StepFor(1);
  // A Ref, not a plain pointer, because it turns false once the old controller is destroyed, which
  // is checked after the reset.
  Ref<GameManager> before = GameManager::Instance();
  ASSERT_EQ(UiScreens::Instance()->currentMenu(), before->levelSelectionMENU.get()) << "a returning player";
  EXPECT_EQ(UpgradesInTheRoom(), 4);
  EXPECT_TRUE(SettingsManager::Instance()->musicPlayer->mute);

  TapOn("LevelSelectionMenu/HomeBTN");
  // With TapOn's own half second this gives the change to the home menu two seconds before the
  // next tap.
  StepFor(1.5f);
  TapOn("HomeMenu/SettingsBTN");
  ASSERT_TRUE(Active("SettingsPUP/Panel/AdminBTN")) << "unlocked before";
  TapOn("SettingsPUP/Panel/AdminBTN");
  ASSERT_TRUE(UiScreens::Instance()->FindPopup("AdminPUP")->IsVisible());
  GameObject* reset = scene().Find(std::string(kScreens) + "AdminPUP/Panel/ResetBTN");
  // Tapped through the driver rather than TapOn, whose half second would run before the keys are
  // checked.
  driver.Tap(reset->GetComponent<RectTransform>()->screenRect().center());
  for (const char* key : progress) EXPECT_FALSE(store().HasKey(key)) << key;
  EXPECT_FALSE(store().HasKey("CONSUMABLE_coins_UNITS"));

  // Time for the scene to be built again; the keys are looked at once more at the end, to see that
  // the fresh game wrote none of them back.
  StepFor(1);
  GameManager* after = GameManager::Instance();
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(before) << "the scene was built again: the old controller is gone";
  EXPECT_NE(after->CurrentSticker(), nullptr) << "a new player plays the first sticker at once";
  EXPECT_EQ(after->GetCurrentStickerIndex(), 0);
  EXPECT_EQ(after->GetCompletedStickersCount(), 0);
  EXPECT_FLOAT_EQ(KeloCasualGameKit::ConsumablesManager::Instance()->GetConsumableUnits("coins"), 0);
  EXPECT_EQ(UpgradesInTheRoom(), 0);
  EXPECT_EQ(after->GetCurrentChapterStickingSurface()->StickersCount(), 0);
  EXPECT_FALSE(Active("SettingsPUP/Panel/AdminBTN"));
  EXPECT_FALSE(SettingsManager::Instance()->musicPlayer->mute);
  EXPECT_TRUE(SettingsManager::Instance()->musicPlayer->isPlaying());
  for (const char* key : progress) EXPECT_FALSE(store().HasKey(key)) << key;
}

// The admin button is hidden until the hidden control has been tapped five times on the settings
// pop-up; the fifth tap opens the panel.
TEST_F(AdminPanelTest, FiveTapsOnTheSettingsTitleOpenThePanelAndShowItsButton) {
  // One completed sticker makes this a returning player, who starts on level selection where the
  // home button is; a new player goes straight into the first sticker.
  store().SetInt("COMPLETED_STICKERS_COUNT", 1);
  runtime().LoadScene();
  StepFor(1);
  TapOn("LevelSelectionMenu/HomeBTN");
  StepFor(1.5f);
  TapOn("HomeMenu/SettingsBTN");
  EXPECT_FALSE(Active("SettingsPUP/Panel/AdminBTN"));
  for (int tap = 0; tap < 4; ++tap) TapOn("SettingsPUP/Panel/AdminTapArea");
  EXPECT_FALSE(UiScreens::Instance()->FindPopup("AdminPUP")->IsVisible());
  TapOn("SettingsPUP/Panel/AdminTapArea");
  EXPECT_TRUE(UiScreens::Instance()->FindPopup("AdminPUP")->IsVisible());
  EXPECT_TRUE(Active("SettingsPUP/Panel/AdminBTN"));
  // The unlock is saved, under the key the reset test sets to have the button from the start.
  EXPECT_EQ(store().GetInt("ADMIN_ENABLED", 0), 1);
}

}  // namespace
}  // namespace Engine::Testing
