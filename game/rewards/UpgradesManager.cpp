/*
 * Sells the room's upgrades one after another for coins and shows each purchase. nextUpgrade is
 * both the number bought and the index of the next one, and it is the only progress saved. A
 * purchase pays, saves, flies the camera to the upgrade, lets it grow in and then goes home. The
 * button, its price and the highlighters are worked out again from nextUpgrade and the coins at
 * the start, on coin changes, when the home menu shows and at the end of a purchase.
 */
#include "game/rewards/UpgradesManager.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredRead.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

using KeloCasualGameKit::ConsumablesManager;

namespace {

constexpr const char* kCoins = "coins";

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The price is five times the square of the position counted from 1: index 0 costs 5, index 1
// costs 20 and index 2 costs 45.
int UpgradesManager::PriceOf(int index) {
  const float square = static_cast<float>(index + 1) * static_cast<float>(index + 1);
  return static_cast<int>(square) * 5;
}

void UpgradesManager::Awake() {
  if (!instance) instance = this;
}

// Bought upgrades are in the room from the first frame, without their grow-in.
void UpgradesManager::Start() {
  // This has to come first: it sets upgradesCount and holds nextUpgrade within it, which keeps the
  // loop below inside the list.
  LoadNextUpgrade();
  for (int i = 0; i < nextUpgrade; ++i) {
    if (upgrades[static_cast<size_t>(i)]) upgrades[static_cast<size_t>(i)]->Show(true);
  }
  CalculateAnUpdateNextUpgradePrice();
  if (homeMenu) homeMenu->Shown.AddListener(this, &UpgradesManager::OnHomeMenuShow);
  if (ConsumablesManager* coins = ConsumablesManager::Instance()) {
    coins->OnConsumableUnitsChanged.AddListener(this, &UpgradesManager::OnConsumableChanged);
  } else {
    Engine::Log::Error(
        "UpgradesManager found no ConsumablesManager: the upgrade button does not follow the coins");
  }
  subscribed = true;
}

// If Start never ran there is nothing to unsubscribe. The coins' manager is looked up again
// because it may already be gone.
void UpgradesManager::OnDestroy() {
  if (!subscribed) return;
  if (homeMenu) homeMenu->Shown.RemoveListener(this, &UpgradesManager::OnHomeMenuShow);
  if (ConsumablesManager* coins = ConsumablesManager::Instance())
    coins->OnConsumableUnitsChanged.RemoveListener(this, &UpgradesManager::OnConsumableChanged);
}

// A stored count above the sequence (upgrades taken out of the content) shows them all; a damaged one
// reads as the nearest count there can be, told in the log and left in the store until the next
// purchase.
void UpgradesManager::LoadNextUpgrade() {
  upgradesCount = static_cast<int>(upgrades.size());
  nextUpgrade = StoredRead::Int(kNextUpgradeKey, 0, 0, upgradesCount);
}

// Without a manager the balance reads as 0, which is below the lowest price of 5, so the button
// stays disabled.
float UpgradesManager::Coins() const {
  ConsumablesManager* coins = ConsumablesManager::Instance();
  return coins ? coins->GetConsumableUnits(kCoins) : 0;
}

void UpgradesManager::CalculateAnUpdateNextUpgradePrice() {
  // Once everything is bought there is no next price, so the buy button gives way to the fully
  // upgraded one.
  if (nextUpgrade >= upgradesCount) {
    if (upgradeBTN) upgradeBTN->gameObject().SetActive(false);
    SetActive(fullyUpgradedButton, true);
    ChangeHighlightersVisibility(false);
    return;
  }
  nextUpgradePrice = PriceOf(nextUpgrade);
  if (upgradePriceTXT) upgradePriceTXT->text = std::to_string(nextUpgradePrice);
  // An exact balance is enough: at a price of 45, 45 coins enable the button and 44 do not.
  const bool affordable = Coins() >= static_cast<float>(nextUpgradePrice);
  if (upgradeBTN) upgradeBTN->interactable = affordable;
  ChangeHighlightersVisibility(affordable);
}

void UpgradesManager::ChangeHighlightersVisibility(bool visible) {
  for (const auto& highlighter : upgradeAvailableHighlighters) SetActive(highlighter, visible);
  for (const auto& motion : upgradeMotionHighlighters) {
    if (!motion) continue;
    // The flag covers a highlighter that is enabled later; the calls below bring the motion into
    // line now.
    motion->SetPlayOnEnable(visible);
    if (visible) {
      motion->Play();
    } else {
      motion->Stop();
      motion->GoToNormalState();
    }
  }
}

// A failed deduction leaves everything as it was. The new count is saved right after the payment,
// before the flight and the grow-in, so leaving the game during them does not lose the upgrade.
void UpgradesManager::Upgrade() {
  if (nextUpgrade >= upgradesCount) return;
  ConsumablesManager* coins = ConsumablesManager::Instance();
  // The deduction's coins event brings the button up to date for the same upgrade first.
  if (!coins || !coins->DeductUnits(kCoins, static_cast<float>(nextUpgradePrice), false, false)) return;
  // The index is kept before nextUpgrade moves on, because the flight, the log event and the
  // grow-in still concern the upgrade just bought.
  const int upgradeIndex = nextUpgrade;
  const bool flying = FlyToUpgrade(upgradeIndex);
  ++nextUpgrade;
  Engine::KeyValueStore::Current().SetInt(kNextUpgradeKey, nextUpgrade);
  if (upgradeBTN) upgradeBTN->interactable = false;
  if (UiScreens* screens = UiScreens::Instance()) screens->ShowMenu(UiScreens::kEmptyMenu);
  PublisherKit::Current().LogEvent("room_upgraded", {{"upgrade", upgradeIndex}});
  // Without a view to fly to, the upgrade grows in where the camera is rather than leaving the player
  // on a menu with nothing to tap.
  if (!flying) OnUpgradeViewReached(upgradeIndex);
}

// A false result tells the caller that no arrival callback will come, so it must start the grow-in
// itself. The type is written ::Upgrade because the method of the same name hides it inside this
// class.
bool UpgradesManager::FlyToUpgrade(int upgradeIndex) {
  ::Upgrade* upgrade = upgrades[static_cast<size_t>(upgradeIndex)].get();
  if (!upgrade || !upgrade->GetCamView()) {
    Engine::Log::Error("Upgrade " + std::to_string(upgradeIndex) +
                       " has no camView: set it to the KeloCameraView that frames the upgrade");
    return false;
  }
  KeloUtilities::GlobalCamMan::ChangeView(upgrade->GetCamView(), 0, kCamViewDuration,
                                          [self = Engine::Ref<UpgradesManager>(this), upgradeIndex] {
                                            if (self) self->OnUpgradeViewReached(upgradeIndex);
                                          });
  return true;
}

void UpgradesManager::OnUpgradeViewReached(int upgradeIndex) {
  ::Upgrade* upgrade = upgrades[static_cast<size_t>(upgradeIndex)].get();
  // The empty menu is already up by now, so even a missing entry has to lead home.
  if (!upgrade) {
    Engine::Log::Error("Upgrade " + std::to_string(upgradeIndex) +
                       " of UpgradesManager is missing: set every entry of its upgrades");
    return GoHome();
  }
  upgrade->Show(false, [self = Engine::Ref<UpgradesManager>(this)] {
    if (self) self->OnCurrentUpgradeFinishedShowing();
  });
  if (KeloUtilities::SFXPlayer* sfx = KeloUtilities::SFXPlayer::Live("UpgradesManager"))
    sfx->PlayRandomClip(upgradeSFX, kUpgradeSFXVolume, 1);
}

void UpgradesManager::OnCurrentUpgradeFinishedShowing() {
  GoHome();
}

// The button is brought up to date before the switch, so it does not appear with the price of the
// upgrade just bought.
void UpgradesManager::GoHome() {
  CalculateAnUpdateNextUpgradePrice();
  if (GameManager* game = GameManager::Instance()) game->GoToHome();
}

void UpgradesManager::OnHomeMenuShow() {
  CalculateAnUpdateNextUpgradePrice();
}

// Other consumables raise the same event and do not affect the price or the button.
void UpgradesManager::OnConsumableChanged(std::string consumableID) {
  if (consumableID == kCoins) CalculateAnUpdateNextUpgradePrice();
}

// No coins are taken. Showing an upgrade that is already in the room only activates its object
// again, so the loop need not skip those already bought.
void UpgradesManager::AdminUnlockAllUpgrades() {
  nextUpgrade = upgradesCount;
  Engine::KeyValueStore::Current().SetInt(kNextUpgradeKey, nextUpgrade);
  for (const auto& upgrade : upgrades) {
    if (upgrade) upgrade->Show(true);
  }
}
