// The main scene's coin bar: the saved coins from the first frame, and a gain that flies coins up to it.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "tests/app/support/MainSceneFixture.h"

namespace Engine::Testing {
namespace {

using KeloCasualGameKit::ConsumablesManager;

class CoinBarTest : public MainSceneFixture {
 protected:
  // Builds the scene on each call, so a test calls it once per scene and keeps the reference. The
  // manager is found through its static instance, which is dereferenced without a null check.
  ConsumablesManager& Coins() {
    Build();
    return *ConsumablesManager::Instance();
  }
  static std::string Shown(ConsumablesManager& store) {
    return store.consumables.front().Bar->AmountTXT()->text;
  }
};

TEST_F(CoinBarTest, TheBarShowsTheSavedCoinsFromTheFirstFrame) {
  struct Case {
    const char* name;
    bool saved;
    const char* shown;
  };
  for (const Case& c : {Case{"fresh install", false, "0"}, Case{"saved", true, "120"}}) {
    SCOPED_TRACE(c.name);
    // Both cases run in one fixture, so the scene and the store are emptied first, or one case
    // could see what the other left. The save is written before Coins() builds, because the text
    // is read with no frame stepped in between.
    scene().Clear();
    store().DeleteAll();
    if (c.saved) store().SetFloat("CONSUMABLE_coins_UNITS", 120);
    ConsumablesManager& coins = Coins();
    EXPECT_EQ(coins.consumables.front().Data->ID, "coins");
    EXPECT_EQ(Shown(coins), c.shown);
  }
}

TEST_F(CoinBarTest, AGainFliesCoinsUpToTheBarAtTheTopOfTheScreen) {
  Screen::Set(540, 960);
  ConsumablesManager& coins = Coins();
  Step();
  const vec2 barIcon = coins.consumables.front().Bar->IconRectTransform()->PivotScreenPosition();
  // Screen y grows upwards: at a height of 960 the icon's pivot must lie above 816.
  EXPECT_GT(barIcon.y, 0.85f * static_cast<float>(Screen::height()));
  coins.AddUnits("coins", 25);
  EXPECT_EQ(coins.consumables.front().AnimationUnitsPool.takenUnits().size(), 3u);
  // Two seconds cover the whole flight: by then the three icons are back in the pool and the text
  // has gone from 0 to 25.
  StepFor(2);
  EXPECT_EQ(Shown(coins), "25");
  EXPECT_TRUE(coins.consumables.front().AnimationUnitsPool.takenUnits().empty());
}

}  // namespace
}  // namespace Engine::Testing
