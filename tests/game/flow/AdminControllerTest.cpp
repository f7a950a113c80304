#include "game/flow/AdminController.h"

#include <functional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/flow/StoredKeys.h"
#include "platform/UiScreens.h"
#include "tests/game/support/CosmeticsSceneFixture.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/SilentClip.h"

namespace {

class AdminControllerTest : public CosmeticsSceneFixture {
 protected:
  // The cosmetics scene with three room upgrades, the admin panel and its controller; the store as it
  // is now is what they read.
  void BuildAdmin() {
    Build();
    sfx = KeloUtilities::Testing::MakeSFXPlayer(scene(), 12);
    Engine::Scene::ConstructionScope scope(scene());
    auto* upgrades = scene().CreateObject("UpgradesManager")->AddComponent<UpgradesManager>();
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject* root = scene().CreateObject("Upgrade" + std::to_string(i));
      root->SetActive(false);
      upgrades->upgrades.emplace_back(root->AddComponent<Upgrade>());
    }
    Engine::Transform& screens = scene().Find("Canvas/Screens")->transform();
    Engine::Transform& panel = Engine::UiFactory::CreatePanel(screens, "AdminPUP")->transform();
    admin = scene().CreateObject("AdminController")->AddComponent<AdminController>();
    admin->adminControllerPUP = panel.gameObject().AddComponent<PopupScreen>();
    admin->upgradesManager = upgrades;
    admin->gameManager = &game();
    admin->customizationScreen = screen;
    admin->levelManager = &levels();
    admin->InGameUI =
        &Engine::UiFactory::CreatePanel(levels().levelScreenMENU->transform(), "InGameUI")->gameObject();
    admin->uiToggleText = Engine::UiFactory::CreateText(panel, "UiToggle", {}, "", 40, Engine::kBlack);
    admin->instructionsToggleText =
        Engine::UiFactory::CreateText(panel, "Instructions", {}, "", 40, Engine::kBlack);
    admin->adminButton = &Engine::UiFactory::CreatePanel(screens, "AdminBTN")->gameObject();
    admin->itemUnlockedClips = {feedback};
    admin->clicksTargetCount = 5;
  }

  // The feedback sounds played so far.
  int Feedbacks() const {
    int count = 0;
    for (const auto& sound : KeloUtilities::Testing::PlayedSounds(*sfx))
      count += sound.clip == feedback && sound.volume == AdminController::kFeedbackVolume ? 1 : 0;
    return count;
  }
  bool PanelOpen() const { return admin->adminControllerPUP->IsVisible(); }
  bool InGameUIShown() const { return admin->InGameUI->activeSelf(); }
  size_t LevelListeners() {
    return levels().OnLevelStart.listenerCount() + levels().OnLevelCompleted.listenerCount() +
           levels().OnLevelQuit.listenerCount();
  }

  KeloUtilities::SFXPlayer* sfx = nullptr;
  AdminController* admin = nullptr;
  std::shared_ptr<Engine::AudioClip> feedback = Engine::Testing::SilentClip(0.2f);
};

// With five taps to go, the fifth opens the panel, counts from 0 again and shows the admin button, for
// good: a restart shows it from the first frame. Leaving the hidden control restarts the count.
TEST_F(AdminControllerTest, TheFifthTapOpensThePanelAndKeepsItsButton) {
  BuildAdmin();
  Step();
  EXPECT_FALSE(admin->adminButton->activeSelf());
  for (int tap = 1; tap <= 4; ++tap) admin->AdminPanelClick();
  EXPECT_EQ(admin->GetClicksCount(), 4);
  admin->ResetClickCounts();
  for (int tap = 1; tap <= 4; ++tap) admin->AdminPanelClick();
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(store().HasKey(AdminController::kAdminEnabledKey));
  admin->AdminPanelClick();
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(admin->GetClicksCount(), 0);
  EXPECT_TRUE(admin->adminButton->activeSelf());
  EXPECT_EQ(store().GetInt(AdminController::kAdminEnabledKey, 0), 1);
  EXPECT_EQ(Feedbacks(), 1);

  scene().Clear();
  BuildAdmin();
  Step();
  EXPECT_TRUE(admin->adminButton->activeSelf());
}

// Off, the in-level UI hides as each level starts and comes back when it is won or quit; a level
// already running keeps it. Toggling twice leaves the level manager's events as they were.
TEST_F(AdminControllerTest, TheUiToggleHidesTheInLevelUiFromTheNextLevelAndLeavesNoListener) {
  BuildAdmin();
  Step();
  const size_t listeners = LevelListeners();
  EXPECT_EQ(admin->uiToggleText->text, "UI - On");
  game().StartLevel(0);
  admin->ToggleUI();
  EXPECT_EQ(admin->uiToggleText->text, "UI - Off");
  EXPECT_EQ(LevelListeners(), listeners + 3);
  EXPECT_TRUE(InGameUIShown()) << "the level already running keeps it";
  levels().QuitLevel();
  EXPECT_TRUE(InGameUIShown());
  game().StartLevel(1);
  EXPECT_FALSE(InGameUIShown());
  FinishLevel();
  EXPECT_TRUE(InGameUIShown()) << "won";
  game().StartLevel(2);
  EXPECT_FALSE(InGameUIShown());
  levels().QuitLevel();
  EXPECT_TRUE(InGameUIShown()) << "quit";

  admin->ToggleUI();
  EXPECT_EQ(admin->uiToggleText->text, "UI - On");
  EXPECT_EQ(LevelListeners(), listeners);
  game().StartLevel(3);
  EXPECT_TRUE(InGameUIShown());
  EXPECT_EQ(Feedbacks(), 2);
}

TEST_F(AdminControllerTest, TheInstructionsToggleFlipsTheControllersSwitchAndItsCaption) {
  BuildAdmin();
  Step();
  EXPECT_EQ(admin->instructionsToggleText->text, "Instructions - On");
  admin->ToggleInstructions();
  EXPECT_FALSE(game().IsInstructionsOn());
  EXPECT_EQ(admin->instructionsToggleText->text, "Instructions - Off");
  admin->ToggleInstructions();
  EXPECT_TRUE(game().IsInstructionsOn());
  EXPECT_EQ(admin->instructionsToggleText->text, "Instructions - On");
}

// Every level playable, every upgrade in the room, and through the customisation screen every pen and
// pet owned (the pets shown) and the three skins of the open room's object; the closed room's object
// keeps what it had.
TEST_F(AdminControllerTest, TheUnlocksOpenLevelsUpgradesAndCustomizations) {
  BuildAdmin();
  Step();
  admin->UnlockAllLevels();
  EXPECT_EQ(store().GetString(StoredKeys::StickerPackState(1)), "1,1,1,1,1,1,1,1,1,1,1,1");
  admin->UnlockAllCustomizations();
  EXPECT_EQ(store().GetInt(UpgradesManager::kNextUpgradeKey, 0), 3);
  for (const auto& upgrade : admin->upgradesManager->upgrades)
    EXPECT_TRUE(upgrade->gameObject().activeSelf());
  EXPECT_EQ(customization().GetAvailablePenSkins(CustomizationManager::kNormalPen).size(),
            static_cast<size_t>(SkinNames::kPenSkinsCount));
  EXPECT_EQ(customization().GetAvailablePenSkins(CustomizationManager::kPremiumPen).size(),
            static_cast<size_t>(SkinNames::kPremiumPenSkinsCount));
  EXPECT_EQ(customization().GetAvailablePets().size(), static_cast<size_t>(SkinNames::kPetsCount));
  EXPECT_EQ(customization().GetVisiblePets().size(), static_cast<size_t>(SkinNames::kPetsCount));
  EXPECT_EQ(customization().GetAvailableObjectSkins(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(customization().GetAvailableObjectSkins(1), (std::vector<int>{0}));
  EXPECT_EQ(store().GetString(StoredKeys::AvailableObjectSkins(0)), "0,1,2");
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

struct ActionCase {
  const char* name;
  std::function<void(AdminController&)> act;
  bool feedback;
};

// Each action plays the feedback sound at 0.75, but the consent dialog and the reset; the coins come
// at once, and the kit's two panels open.
TEST_F(AdminControllerTest, EveryActionButTheConsentDialogAndTheResetGivesFeedback) {
  const ActionCase cases[] = {{"levels", &AdminController::UnlockAllLevels, true},
                              {"customizations", &AdminController::UnlockAllCustomizations, true},
                              {"coins", &AdminController::GiveCurrency, true},
                              {"ui", &AdminController::ToggleUI, true},
                              {"instructions", &AdminController::ToggleInstructions, true},
                              {"debugger", &AdminController::DisplayDebugger, true},
                              {"consent", &AdminController::DisplayGDPR, false},
                              {"reset", &AdminController::ResetGame, false}};
  BuildAdmin();
  Step();
  float givenCoins = 0;
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Feedbacks();
    c.act(*admin);
    EXPECT_EQ(Feedbacks(), before + (c.feedback ? 1 : 0));
    if (std::string(c.name) == "coins") givenCoins = coins().GetConsumableUnits("coins");
  }
  EXPECT_FLOAT_EQ(givenCoins, 100000);
  EXPECT_EQ(kit.debuggersShown, 1);
  EXPECT_EQ(kit.consentDialogsShown, 1);
}

// The reset leaves nothing in the store and asks for the first scene again: it is torn down before
// the next frame.
TEST_F(AdminControllerTest, TheResetDeletesEveryKeyAndReloadsTheScene) {
  store().SetInt(StoredKeys::CompletedStickersCount, 7);
  store().SetInt(AdminController::kAdminEnabledKey, 1);
  store().SetInt(StoredKeys::SettingsMuteMusic, 1);
  store().SetInt(UpgradesManager::kNextUpgradeKey, 2);
  BuildAdmin();
  Step();
  coins().AddUnits("coins", 50, nullptr, true);
  ASSERT_TRUE(store().HasKey("CONSUMABLE_coins_UNITS"));
  admin->ResetGame();
  for (const std::string& key :
       {StoredKeys::CompletedStickersCount, std::string(AdminController::kAdminEnabledKey),
        StoredKeys::SettingsMuteMusic, std::string(UpgradesManager::kNextUpgradeKey),
        std::string("CONSUMABLE_coins_UNITS"), StoredKeys::StickerPackState(0)})
    EXPECT_FALSE(store().HasKey(key)) << key;
  EXPECT_TRUE(scene().reloadRequested());
  Step();
  EXPECT_EQ(scene().Find("AdminController"), nullptr) << "the old scene is gone";
  EXPECT_FALSE(scene().reloadRequested());
}

}  // namespace
