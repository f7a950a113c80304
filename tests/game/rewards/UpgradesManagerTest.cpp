#include "game/rewards/UpgradesManager.h"

#include "engine/ui/UiFactory.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/motion/ScaleToScaleMotion.h"
#include "platform/UiScreens.h"
#include "tests/game/support/GameSceneFixture.h"
#include "tests/kit/utilities/sound/SFXTesting.h"

namespace {

using Engine::vec3;

const vec3 kRestScales[] = {vec3(1, 2, 1), vec3(0.5f)};

class UpgradesManagerTest : public GameSceneFixture {
 protected:
  // The flow scene with its camera, menus and coins, `count` upgrades of two parts each and the
  // manager with its button on the home menu. The store as it is now is what it loads.
  void BuildUpgrades(int count) {
    Options options;
    options.camera = options.ui = options.coins = true;
    Build(options);
    sfx = KeloUtilities::Testing::MakeSFXPlayer(scene(), 4);
    Engine::Scene::ConstructionScope scope(scene());
    manager = scene().CreateObject("UpgradesManager")->AddComponent<UpgradesManager>();
    for (int i = 0; i < count; ++i) manager->upgrades.emplace_back(MakeUpgrade(i));
    Engine::Transform& home = game().homeScreenMENU->transform();
    manager->homeMenu = game().homeScreenMENU;
    manager->upgradeBTN = Engine::UiFactory::CreateButton(home, "UpgradeBTN", {}, "UPGRADE", {});
    manager->upgradeBTN->onClick.AddListener(manager, &UpgradesManager::Upgrade);
    manager->upgradePriceTXT = Engine::UiFactory::CreateText(home, "Price", {}, "", 40, Engine::kBlack);
    manager->fullyUpgradedButton = &Engine::UiFactory::CreatePanel(home, "FullyUpgraded")->gameObject();
    manager->fullyUpgradedButton->SetActive(false);
    badge = &Engine::UiFactory::CreatePanel(home, "Badge")->gameObject();
    manager->upgradeAvailableHighlighters.emplace_back(badge);
    pulse = manager->upgradeBTN->gameObject().AddComponent<KeloUtilities::ScaleToScaleMotion>();
    pulse->scaleB = vec3(1.1f);
    manager->upgradeMotionHighlighters.emplace_back(pulse);
    chime = std::make_shared<Engine::AudioClip>(std::vector<int16_t>(1000), 1, 1000);
    manager->upgradeSFX = {chime};
  }

  Upgrade* MakeUpgrade(int index) {
    Engine::GameObject* root = scene().CreateObject("Upgrade" + std::to_string(index));
    root->SetActive(false);
    auto* upgrade = root->AddComponent<Upgrade>();
    for (const vec3& rest : kRestScales) {
      Engine::GameObject* part = scene().CreateObject("Part", &root->transform());
      part->transform().localScale = rest;
      upgrade->parts.emplace_back(part);
    }
    auto* particles =
        scene().CreateObject("Confetti", &root->transform())->AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->burstCount = 5;
    upgrade->particleSystems.emplace_back(particles);
    upgrade->camView =
        MakeView("View" + std::to_string(index), vec3(3.0f * static_cast<float>(index + 1), 0, 0));
    return upgrade;
  }

  float Coins() { return KeloCasualGameKit::ConsumablesManager::Instance()->GetConsumableUnits("coins"); }
  void SetCoins(float coins) { store().SetFloat("CONSUMABLE_coins_UNITS", coins); }
  Upgrade& upgrade(int index) { return *manager->upgrades[static_cast<size_t>(index)]; }
  bool Active(int index) { return upgrade(index).gameObject().activeSelf(); }
  vec3 Scale(int index, int part) {
    return upgrade(index).parts[static_cast<size_t>(part)]->transform().localScale;
  }
  bool Accepts() const { return manager->upgradeBTN->interactable; }
  std::string Price() const { return manager->upgradePriceTXT->text; }
  const MenuScreen* CurrentMenu() const { return UiScreens::Instance()->currentMenu(); }

  UpgradesManager* manager = nullptr;
  KeloUtilities::SFXPlayer* sfx = nullptr;
  Engine::GameObject* badge = nullptr;
  KeloUtilities::ScaleToScaleMotion* pulse = nullptr;
  std::shared_ptr<Engine::AudioClip> chime;
};

TEST_F(UpgradesManagerTest, PricesRiseWithTheSquareOfTheUpgradesPlace) {
  const int prices[] = {5, 20, 45, 80, 125, 180, 245, 320, 405, 500};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(UpgradesManager::PriceOf(n), prices[n]) << "upgrade " << n;
  EXPECT_EQ(UpgradesManager::PriceOf(15), 1280);
}

// A fresh install asks 5 coins; with 4 the button refuses and the markers are off, and the coin that
// makes 5 turns both on at once through the coins event, as spending it turns them off again.
TEST_F(UpgradesManagerTest, TheButtonAndItsMarkersFollowTheCoinsEvent) {
  SetCoins(4);
  BuildUpgrades(3);
  Step();
  EXPECT_EQ(Price(), "5");
  EXPECT_FALSE(Accepts());
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(pulse->playOnEnable);
  KeloCasualGameKit::ConsumablesManager::Instance()->AddUnits("coins", 1, nullptr, true);
  EXPECT_TRUE(Accepts());
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_TRUE(pulse->playOnEnable);
  StepFor(1.5f);
  EXPECT_NE(manager->upgradeBTN->transform().localScale, vec3(1)) << "the button pulses";
  KeloCasualGameKit::ConsumablesManager::Instance()->DeductUnits("coins", 2, false);
  EXPECT_FALSE(Accepts());
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(manager->upgradeBTN->transform().localScale, vec3(1)) << "back at rest";
}

TEST_F(UpgradesManagerTest, APressWithTooFewCoinsChangesNothing) {
  SetCoins(4);
  BuildUpgrades(3);
  Step();
  manager->Upgrade();
  EXPECT_FLOAT_EQ(Coins(), 4);
  EXPECT_FALSE(store().HasKey(UpgradesManager::kNextUpgradeKey));
  EXPECT_TRUE(kit.events.empty());
  EXPECT_FALSE(Active(0));
}

// 30 coins buy the first upgrade: 25 are left and NEXT_UPGRADE is 1 at once, the home menu gives way
// to the empty one while the camera flies for 1.5 s, then the parts grow from nothing past their size
// and back to it with the chime and the confetti, and the home menu returns asking 20.
TEST_F(UpgradesManagerTest, BuyingTheFirstUpgradeFliesGrowsItInAndComesHome) {
  SetCoins(30);
  BuildUpgrades(3);
  game().GoToHome();
  StepFor(1.6f);
  ASSERT_TRUE(Accepts());
  manager->upgradeBTN->Click();
  EXPECT_FLOAT_EQ(Coins(), 25);
  EXPECT_EQ(store().GetInt(UpgradesManager::kNextUpgradeKey, -1), 1);
  ASSERT_FALSE(kit.events.empty());
  EXPECT_EQ(kit.events.back(), (nlohmann::json{{"event", "room_upgraded"}, {"params", {{"upgrade", 0}}}}));
  EXPECT_EQ(CurrentMenu()->menuName(), UiScreens::kEmptyMenu);
  EXPECT_FALSE(Accepts());

  StepFor(1.4f);
  EXPECT_FALSE(Active(0)) << "the camera is still on its way";
  int frames = 0;
  while (!Active(0) && frames++ < 30) Step();
  ASSERT_TRUE(Active(0));
  EXPECT_EQ(Scale(0, 0), vec3(0)) << "the parts start invisible";
  EXPECT_EQ(Scale(0, 1), vec3(0));
  EXPECT_GT(upgrade(0).particleSystems[0]->particleCount(), 0);
  const auto played = KeloUtilities::Testing::PlayedSounds(*sfx);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, chime);
  EXPECT_FLOAT_EQ(played[0].volume, 0.3f);

  float tallest = 0;
  for (float t = 0; t < 1.45f; t += 1.0f / 60) {
    Step();
    tallest = std::max(tallest, Scale(0, 0).y);
  }
  EXPECT_GT(tallest, 2.05f) << "the elastic curve overshoots the rest size";
  EXPECT_EQ(CurrentMenu()->menuName(), UiScreens::kEmptyMenu) << "home only once grown in";
  StepFor(0.1f);
  EXPECT_EQ(Scale(0, 0), kRestScales[0]);
  EXPECT_EQ(Scale(0, 1), kRestScales[1]);
  EXPECT_FALSE(upgrade(0).IsShowing());
  EXPECT_EQ(CurrentMenu(), game().homeScreenMENU.get());
  EXPECT_EQ(Price(), "20");
  EXPECT_TRUE(Accepts()) << "25 coins reach 20";
  EXPECT_FALSE(Active(1));
}

// NEXT_UPGRADE 3 puts three upgrades in the room at full size from the first frame, with nothing
// growing, and the fourth costs 80.
TEST_F(UpgradesManagerTest, ARestartShowsTheBoughtUpgradesWithoutAnimation) {
  store().SetInt(UpgradesManager::kNextUpgradeKey, 3);
  SetCoins(79);
  BuildUpgrades(5);
  Step();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Active(i), i < 3);
    EXPECT_FALSE(upgrade(i).IsShowing());
    EXPECT_EQ(Scale(i, 0), kRestScales[0]);
  }
  EXPECT_EQ(upgrade(0).particleSystems[0]->particleCount(), 0);
  EXPECT_EQ(Price(), "80");
  EXPECT_FALSE(Accepts());
}

struct StoredCase {
  const char* title;
  int stored;
  int shown;
  bool fullyUpgraded;
  const char* logged;  // a warning or error naming the value, or none
};

// Everything bought gives the fully upgraded state; a count above the scene's shows every upgrade and
// a negative one none, each told in the log. A count saved as text still counts.
TEST_F(UpgradesManagerTest, TheStoredCountDecidesTheFullyUpgradedState) {
  const StoredCase cases[] = {
      {"all bought", 2, 2, true, nullptr},
      {"more than the scene has", 7, 2, true, "Saved NEXT_UPGRADE is 7, outside 0 to 2"},
      {"damaged", -3, 0, false, "Saved NEXT_UPGRADE is -3, outside 0 to 2"}};
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.title);
    scene().Clear();
    store().SetInt(UpgradesManager::kNextUpgradeKey, c.stored);
    SetCoins(1000);
    BuildUpgrades(2);
    Step();
    EXPECT_EQ(static_cast<int>(Active(0)) + static_cast<int>(Active(1)), c.shown);
    EXPECT_EQ(manager->upgradeBTN->gameObject().activeSelf(), !c.fullyUpgraded);
    EXPECT_EQ(manager->fullyUpgradedButton->activeSelf(), c.fullyUpgraded);
    EXPECT_EQ(badge->activeSelf(), !c.fullyUpgraded) << "1000 coins would afford one";
    if (c.logged) {
      EXPECT_TRUE(Mentions(Engine::LogLevel::Warning, c.logged));
    }
  }
}

TEST_F(UpgradesManagerTest, ACountSavedAsTextStillShowsItsUpgrades) {
  store().SetString(UpgradesManager::kNextUpgradeKey, "2");
  BuildUpgrades(3);
  Step();
  EXPECT_TRUE(Active(1));
  EXPECT_FALSE(Active(2));
  EXPECT_EQ(Price(), "45");
}

TEST_F(UpgradesManagerTest, BuyingTheLastUpgradeLeavesTheFullyUpgradedState) {
  store().SetInt(UpgradesManager::kNextUpgradeKey, 1);
  SetCoins(20);
  BuildUpgrades(2);
  game().GoToHome();
  StepFor(1.6f);
  manager->upgradeBTN->Click();
  StepFor(3.2f);
  EXPECT_TRUE(Active(1));
  EXPECT_FALSE(manager->upgradeBTN->gameObject().activeSelf());
  EXPECT_TRUE(manager->fullyUpgradedButton->activeSelf());
  EXPECT_FALSE(badge->activeSelf());
}

// The admin unlock stores every upgrade as bought and shows them all at once; the button catches up
// when the home menu next opens.
TEST_F(UpgradesManagerTest, TheAdminUnlockShowsEveryUpgradeAtOnce) {
  BuildUpgrades(4);
  Step();
  manager->AdminUnlockAllUpgrades();
  EXPECT_EQ(store().GetInt(UpgradesManager::kNextUpgradeKey, -1), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Active(i));
    EXPECT_FALSE(upgrade(i).IsShowing());
  }
  EXPECT_TRUE(manager->upgradeBTN->gameObject().activeSelf());
  game().GoToHome();
  EXPECT_FALSE(manager->upgradeBTN->gameObject().activeSelf());
  EXPECT_TRUE(manager->fullyUpgradedButton->activeSelf());
}

}  // namespace
