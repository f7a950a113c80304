// The hidden developer panel: a number of taps on a hidden control opens it and from then on shows its
// button; it unlocks every level, upgrade and customisation, gives coins, hides the in-level UI for
// clean recordings, switches the instruction banners, opens the publisher kit's debugger and consent
// dialog, and resets the game to a fresh install. A scene component; every action goes through the
// operation its owner offers, and it keeps only "ADMIN_ENABLED" itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/customization/CustomizationScreen.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/rewards/UpgradesManager.h"
#include "platform/PopupScreen.h"

class AdminController : public Engine::ComponentOf<AdminController> {
 public:
  static constexpr const char* kAdminEnabledKey = "ADMIN_ENABLED";
  static constexpr float kFeedbackVolume = 0.75f;
  static constexpr int kGivenCoins = 100000;

  // Designer-set fields.
  Engine::Ref<PopupScreen> adminControllerPUP;
  Engine::Ref<UpgradesManager> upgradesManager;
  Engine::Ref<GameManager> gameManager;
  Engine::Ref<CustomizationScreen> customizationScreen;
  Engine::Ref<LevelManager> levelManager;
  Engine::Ref<Engine::GameObject> InGameUI;  // the in-level UI that recordings hide
  Engine::Ref<Engine::Text> uiToggleText;
  Engine::Ref<Engine::Text> instructionsToggleText;
  Engine::Ref<Engine::GameObject> adminButton;  // opens the panel once it has been unlocked
  std::vector<std::shared_ptr<Engine::AudioClip>> itemUnlockedClips;  // feedback of the actions
  int clicksTargetCount = 5;                                          // taps on the hidden control

  // The hidden control: the tap that reaches clicksTargetCount opens the panel and unlocks its button
  // for good (stored).
  void AdminPanelClick();
  void ResetClickCounts() { currClicksCount = 0; }
  // The admin button: opens the panel.
  void ShowAdminPanel();
  void UnlockAllLevels();
  // Every upgrade, then everything the customisation screen sells.
  void UnlockAllCustomizations();
  void GiveCurrency();
  // With the UI off, the in-level UI hides from the start of each level until it is won or quit; a
  // level already running keeps it.
  void ToggleUI();
  void ToggleInstructions();
  void DisplayDebugger();
  void DisplayGDPR();
  // Deletes every key of the store, flushes it and builds the first scene again: a fresh install.
  void ResetGame();

  int GetClicksCount() const { return currClicksCount; }
  bool IsUiEnabled() const { return uiEnabled; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayFeedback() const;
  void ShowInGameUI();
  void OnLevelStarted();
  void ListenToLevels(bool listen);
  void ShowCaptions();

  int currClicksCount = 0;
  bool uiEnabled = true;
  bool listeningToLevels = false;
};
