/*
 * Carries out the developer panel's actions, mostly by passing each on to the manager that owns
 * the matter and then playing a feedback sound. Counted taps open the panel and store a flag,
 * which Start reads to show the button again in later sessions. Hiding the in-level UI works
 * through level events: ToggleUI attaches or detaches the listeners, and these switch the UI
 * object when a level starts or ends. Scene references are tested before use, so a panel with some
 * fields unset still does the rest.
 */
#include "game/flow/AdminController.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/StoredRead.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

void AdminController::Start() {
  uiEnabled = true;
  if (adminButton) adminButton->SetActive(StoredRead::Flag(kAdminEnabledKey));
  ShowCaptions();
}

void AdminController::OnDestroy() {
  ListenToLevels(false);
}

void AdminController::ShowCaptions() {
  if (uiToggleText) uiToggleText->text = uiEnabled ? "UI - On" : "UI - Off";
  // Without a game manager the caption reads "Instructions - Off".
  const bool instructions = gameManager && gameManager->IsInstructionsOn();
  if (instructionsToggleText)
    instructionsToggleText->text = instructions ? "Instructions - On" : "Instructions - Off";
}

void AdminController::PlayFeedback() const {
  if (KeloUtilities::SFXPlayer* sfx = KeloUtilities::SFXPlayer::Live("AdminController"))
    sfx->PlayRandomClip(itemUnlockedClips, kFeedbackVolume, 1);
}

void AdminController::ShowAdminPanel() {
  if (UiScreens* screens = UiScreens::Instance(); screens && adminControllerPUP)
    screens->ShowPopup(adminControllerPUP.get());
}

void AdminController::AdminPanelClick() {
  // With a target of 5, four taps only count; the fifth sets the count back to 0, so opening the
  // panel this way again takes five more.
  if (++currClicksCount < clicksTargetCount) return;
  currClicksCount = 0;
  ShowAdminPanel();
  if (adminButton) adminButton->SetActive(true);
  Engine::KeyValueStore::Current().SetInt(kAdminEnabledKey, 1);
  PlayFeedback();
}

void AdminController::UnlockAllLevels() {
  if (gameManager) gameManager->AdminUnlockAllLevels();
  PlayFeedback();
}

void AdminController::UnlockAllCustomizations() {
  if (upgradesManager) upgradesManager->AdminUnlockAllUpgrades();
  if (customizationScreen) {
    customizationScreen->AdminUnlockAllCustomizations();
  } else {
    Engine::Log::Error(
        "The admin panel has no customizationScreen: set it to the CustomizationScreen; pens, "
        "pets and skins stay as they are");
  }
  PlayFeedback();
}

void AdminController::GiveCurrency() {
  if (auto* coins = KeloCasualGameKit::ConsumablesManager::Instance())
    coins->AddUnits("coins", static_cast<float>(kGivenCoins), nullptr, true, false);
  PlayFeedback();
}

// Turning the UI back on also shows it at once, so that it never stays hidden with nothing left to
// bring it back.
void AdminController::ToggleUI() {
  // uiEnabled still holds the old value here: true means the UI is being turned off, so listening
  // starts; false means it is coming back, so listening stops. Flipping it first would reverse
  // this.
  ListenToLevels(uiEnabled);
  uiEnabled = !uiEnabled;
  if (uiEnabled) ShowInGameUI();
  ShowCaptions();
  PlayFeedback();
}

void AdminController::ListenToLevels(bool listen) {
  // Asking for the state already in force does nothing, so the handlers are never added twice, and
  // OnDestroy can ask for false whether or not the UI was hidden.
  if (!levelManager || listen == listeningToLevels) return;
  listeningToLevels = listen;
  if (listen) {
    levelManager->OnLevelCompleted.AddListener(this, &AdminController::ShowInGameUI);
    levelManager->OnLevelQuit.AddListener(this, &AdminController::ShowInGameUI);
    levelManager->OnLevelStart.AddListener(this, &AdminController::OnLevelStarted);
  } else {
    levelManager->OnLevelCompleted.RemoveListener(this, &AdminController::ShowInGameUI);
    levelManager->OnLevelQuit.RemoveListener(this, &AdminController::ShowInGameUI);
    levelManager->OnLevelStart.RemoveListener(this, &AdminController::OnLevelStarted);
  }
}

void AdminController::ShowInGameUI() {
  if (InGameUI) InGameUI->SetActive(true);
}

void AdminController::OnLevelStarted() {
  // The listeners are attached only while the UI is off, so this hides it at a level's start, and
  // ShowInGameUI brings it back at the end.
  if (InGameUI) InGameUI->SetActive(uiEnabled);
}

void AdminController::ToggleInstructions() {
  if (gameManager) gameManager->SetInstructions(!gameManager->IsInstructionsOn());
  ShowCaptions();
  PlayFeedback();
}

void AdminController::DisplayDebugger() {
  PublisherKit::Current().ShowDebugger();
  PlayFeedback();
}

void AdminController::DisplayGDPR() {
  PublisherKit::Current().ShowConsentDialog();
}

void AdminController::ResetGame() {
  Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
  // The store is emptied and flushed before the reload is requested, so the rebuilt scene finds no
  // saved progress and starts from the defaults.
  store.DeleteAll();
  store.Flush();
  scene().RequestReload();
}
