// The room upgrades bought with coins on the home screen: the fixed sequence, the price of the next
// one (5 × (n + 1)² coins), the upgrade button with its price and the markers that show while it is
// affordable, and the purchase (the camera flies to the upgrade, it grows in, the home screen comes
// back). The scene singleton; it keeps "NEXT_UPGRADE" and owns no upgrade (each lives in the room).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/Upgrade.h"
#include "kit/utilities/motion/ObjectMotion.h"
#include "platform/MenuScreen.h"

class UpgradesManager : public Engine::ComponentOf<UpgradesManager> {
 public:
  static constexpr const char* kNextUpgradeKey = "NEXT_UPGRADE";
  static constexpr float kCamViewDuration = 1.5f;  // seconds of the flight to an upgrade
  static constexpr float kUpgradeSFXVolume = 0.3f;

  // Designer-set fields.
  std::vector<Engine::Ref<::Upgrade>> upgrades;  // in buying order
  Engine::Ref<MenuScreen> homeMenu;              // holds the button
  Engine::Ref<Engine::Button> upgradeBTN;
  Engine::Ref<Engine::Text> upgradePriceTXT;
  Engine::Ref<Engine::GameObject> fullyUpgradedButton;  // shown instead of the button once all are bought
  std::vector<std::shared_ptr<Engine::AudioClip>> upgradeSFX;  // as the camera reaches the upgrade
  std::vector<Engine::Ref<Engine::GameObject>> upgradeAvailableHighlighters;  // active while affordable
  std::vector<Engine::Ref<KeloUtilities::ObjectMotion>> upgradeMotionHighlighters;

  static UpgradesManager* Instance() { return instance.get(); }

  // Coins of the upgrade at zero-based position `index`: 5, 20, 45, 80, ...
  static int PriceOf(int index);

  // The upgrade button: buys the next upgrade if the coins suffice, then shows it.
  void Upgrade();
  // Every upgrade is bought and in the room at once (the admin panel); the button follows at the next
  // recomputation.
  void AdminUnlockAllUpgrades();
  // Recomputes the button and calls the game controller's GoToHome.
  void GoHome();
  void OnCurrentUpgradeFinishedShowing();
  void OnHomeMenuShow();
  void OnConsumableChanged(std::string consumableID);
  // The price label, whether the button accepts presses and the markers, for the next upgrade; the
  // fully upgraded state once every upgrade is bought.
  void CalculateAnUpdateNextUpgradePrice();
  void ChangeHighlightersVisibility(bool visible);

  int GetNextUpgrade() const { return nextUpgrade; }
  int GetNextUpgradePrice() const { return nextUpgradePrice; }
  int GetUpgradesCount() const { return upgradesCount; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadNextUpgrade();
  // False when the upgrade has no view to fly to (logged).
  bool FlyToUpgrade(int upgradeIndex);
  void OnUpgradeViewReached(int upgradeIndex);
  float Coins() const;

  static inline Engine::Ref<UpgradesManager> instance;

  int upgradesCount = 0;
  int nextUpgrade = 0;  // upgrades bought, and the index of the next one
  int nextUpgradePrice = 0;
  bool subscribed = false;
};
