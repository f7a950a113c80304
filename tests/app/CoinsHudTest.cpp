/*
 * Builds the coin bar alone in a bare engine scene, without the rest of the main scene, and checks
 * the store that BuildCoinsHud returns. One test reads the bar's text straight after building, for
 * an empty and a filled save; the other steps frames while a gain's icons fly and return to their
 * pool.
 */
#include "app/CoinsHud.h"

#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using KeloCasualGameKit::ConsumablesManager;

class CoinsHudTest : public Engine::Testing::EngineFixture {
 protected:
  // Silent coins: the main scene's test plays their sounds.
  ConsumablesManager& Build() {
    // The scope lives until the return, so the whole bar is built inside it.
    Engine::Scene::ConstructionScope building(scene());
    return *BuildCoinsHud(scene(), {});
  }
  static std::string Shown(ConsumablesManager& store) {
    return store.consumables.front().Bar->AmountTXT()->text;
  }
};

TEST_F(CoinsHudTest, TheBarShowsTheSavedCoinsFromTheFirstFrame) {
  struct Case {
    const char* name;
    bool saved;
    const char* shown;
  };
  for (const Case& c : {Case{"fresh install", false, "0"}, Case{"saved", true, "120"}}) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    store().DeleteAll();
    if (c.saved) store().SetFloat("CONSUMABLE_coins_UNITS", 120);
    ConsumablesManager& coins = Build();
    // This also holds on the second pass, so after the scene is cleared and rebuilt the static
    // instance must be the new store.
    EXPECT_EQ(ConsumablesManager::Instance(), &coins);
    EXPECT_EQ(Shown(coins), c.shown);
  }
}

TEST_F(CoinsHudTest, AGainFliesCoinsUpToTheBarAtTheTopOfTheScreen) {
  ConsumablesManager& coins = Build();
  Step();
  const Engine::vec2 barIcon = coins.consumables.front().Bar->IconRectTransform()->PivotScreenPosition();
  EXPECT_GT(barIcon.y, 0.85f * static_cast<float>(Engine::Screen::height()));
  coins.AddUnits("coins", 25);
  EXPECT_EQ(coins.consumables.front().AnimationUnitsPool.takenUnits().size(), 3u);
  StepFor(2);
  EXPECT_EQ(Shown(coins), "25");
  EXPECT_TRUE(coins.consumables.front().AnimationUnitsPool.takenUnits().empty());
}

}  // namespace
