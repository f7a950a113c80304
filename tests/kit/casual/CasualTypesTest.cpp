/*
 * Checks that store, currency, typewriter and tutorial components can be built from JSON content
 * alone. The constants hold an asset record and a template for each of the two tests. A test
 * writes its pair into the content folder, loads the template, instantiates it into the scene and
 * reads the fields back through the live components. The type registrations in the fixture have to
 * come before the load, and the asset file has to exist by then because the template refers to it
 * by path.
 */
#include "kit/casual/CasualTypes.h"

#include <gtest/gtest.h>

#include "engine/serialize/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/casual/currency/KeloCurrencyManager.h"
#include "kit/casual/text/Typewriter.h"
#include "kit/casual/tutorial/TutorialManager.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "platform/UiScreensTypes.h"
#include "tests/support/ContentFixture.h"

namespace KeloCasualGameKit {
namespace {

// The file name, less its ".asset.json" ending, is the path the template uses: "Data/Coins". The
// starting value of 40 is what the bar is later expected to show.
const char* const kCoins = R"({"type": "ConsumableData", "ID": "coins", "StartingValue": 40,
                               "IsCapped": true, "MaximumAmount": 9999})";

// Object references are paths that begin at the template's root, such as "Hud/Bar/Icon". The
// easing chosen is EaseInBack while the parameters given belong to EaseInOutBack, so the test can
// tell that parameters are read by their own name, whichever easing is selected.
// ShowingUnitsInterval is left out on purpose for the default check.
const char* const kHud = R"({"objects": [{
  "name": "Hud",
  "components": [{"type": "Canvas"}, {"type": "ConsumablesManager", "consumables": [{
      "Data": "Data/Coins", "Bar": "Hud/Bar", "ReusePreviousUnits": true,
      "AnimationUnitsPool": {"pool": ["Hud/Holder/Coin"], "poolHolder": "Hud/Holder", "sizeLimit": 12},
      "DefaultIncreaseAnimationData": {
          "VisualsPer100Units": 20, "ShowingUnitsCustomPosition": [100, 200], "UnitsHideStartBehaviour": "AfterAllShow",
          "BarInreasingColor": "#FF7B6B", "BarUnitIconIncreaseScale": [1.5, 1.5, 1.5],
          "MoveEasingType": {"Easing": "EaseInBack", "Parameters": {"EaseInOutBack": {"BackPower": 2}}}}}]}],
  "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "ConsumableBar", "amountTXT": "Hud/Bar/Amount",
                                                              "iconRT": "Hud/Bar/Icon"}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}]},
                  {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Holder", "components": [{"type": "RectTransform"}],
     "children": [{"name": "Coin", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}
  ]}]})";

// The numbers are chosen to differ from one another, so a value read into the wrong field shows up
// in the checks.
const char* const kGems = R"({"type": "KeloCurrencySettings", "Currencies": [{
  "Name": "Gems", "StartingValue": 7, "UnitValue": 2.5, "UnitsMaxCount": 4, "UnitTravelDuration": 0.8,
  "DurationBetweenUnits": 0.1}]})";

// The keys follow the fields' own spelling, "curencySettings" included; correcting one here would
// break its match with the field. The icon pool names the same object four times, so its expected
// size of 4 counts entries and not distinct objects.
const char* const kShop = R"({"objects": [{
  "name": "Shop",
  "components": [{"type": "Canvas"}, {"type": "KeloCurrencyManager", "curencySettings": "Data/Gems",
      "currencyReferences": [{"Bar": "Shop/Bar", "OutOfCurrencyUIEGOverride": "Shop/Short",
                              "AnimationIconsPool": ["Shop/Gem", "Shop/Gem", "Shop/Gem", "Shop/Gem"]}]},
    {"type": "TutorialManager", "tutorialSteps": [{
        "executeAfter": 1.5, "objectsToHighlight": ["Shop/Bar"], "swipeBetweenPoints": ["Shop/Bar", "Shop/Gem"],
        "displayTextBubble": true, "textBubbleText": "Tap here", "saveProgress": false,
        "forceEndAfterDuration": true, "forceEndAfter": 4,
        "stepSatisfiedEvents": [{"GO": "Shop/Bar", "ComponentName": "Button", "EventName": "onClick"}]}]}],
  "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "KeloCurrencyBar",
        "numberTXT": "Shop/Bar/Number", "icon": "Shop/Bar/Icon", "animatingTextScale": 1.5,
        "animatingIncreaseTextColor": "#69DB7C"}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "UiElement"}]},
                  {"name": "Number", "components": [{"type": "RectTransform"}, {"type": "Text"},
                      {"type": "Typewriter", "textToType": "Hello", "playOnStart": false, "startAfter": 0.5,
                       "durationBetweenLetters": 0.05}]}]},
    {"name": "Short", "components": [{"type": "UiElementGroup"}]},
    {"name": "Gem", "components": [{"type": "RectTransform"}, {"type": "UiElement"},
                                   {"type": "PointToPointMotion", "myUIE": "Shop/Gem"}]}
  ]}]})";

// Adds the type registrations to the content fixture, which supplies the content folder, the
// assets, the scene and the captured log.
class CasualTypesTest : public Engine::Testing::ContentFixture {
 protected:
  // The template loader finds a component by its "type" string, so engine types such as Canvas are
  // registered along with the kit's own. A new fixture is made for each test, which repeats these
  // registrations on the one global registry.
  CasualTypesTest() {
    Engine::RegisterUiTypes(Engine::TypeRegistry::Global());
    RegisterUiScreensTypes(Engine::TypeRegistry::Global());
    KeloUtilities::RegisterUtilitiesTypes(Engine::TypeRegistry::Global());
    RegisterCasualTypes(Engine::TypeRegistry::Global());
  }
};

TEST_F(CasualTypesTest, AStoreDescribedInContentLoadsWithItsRecordsAndShowsTheStartingValue) {
  WriteFile("Data/Coins.asset.json", kCoins);
  WriteFile("Hud/Hud.template.json", kHud);
  const auto hud = assets().Load<Engine::Template>("Hud/Hud");
  // If the load fails, the logged errors are printed with the assertion, since a null template
  // alone would not tell which key or path was wrong.
  ASSERT_TRUE(hud) << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
  Engine::GameObject* copy = hud->Instantiate(scene());
  auto* store = copy->GetComponent<ConsumablesManager>();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->consumables.size(), 1u);
  const Consumable& coins = store->consumables.front();
  // The record is a separate asset, so this also proves that the path "Data/Coins" was resolved
  // before its fields are read.
  ASSERT_TRUE(coins.Data);
  EXPECT_EQ(coins.Data->ID, "coins");
  EXPECT_EQ(coins.Data->MaximumAmount, 9999);
  EXPECT_TRUE(coins.ReusePreviousUnits);
  EXPECT_EQ(coins.AnimationUnitsPool.sizeLimit, 12);
  const ConsumableIncreaseAnimationData& data = coins.DefaultIncreaseAnimationData;
  EXPECT_EQ(data.VisualsPer100Units, 20);
  EXPECT_EQ(data.ShowingUnitsCustomPosition, Engine::vec2(100, 200));
  EXPECT_EQ(data.UnitsHideStartBehaviour, ConsumableIncreaseAnimationData::HideStartBehaviour::AfterAllShow);
  EXPECT_EQ(data.BarInreasingColor, Engine::Color::FromHex("#FF7B6B"));
  // Reads the parameters of an easing that is not the selected one; they must be kept all the
  // same.
  EXPECT_EQ(data.MoveEasingType.Parameters.EaseInOutBack->BackPower, 2);
  EXPECT_EQ(data.ShowingUnitsInterval, 0.07f);  // not in the file: the default
  // Nothing has been saved under this consumable, so the amount falls back to the record's
  // StartingValue.
  EXPECT_EQ(store->GetConsumableUnits("coins"), 40);
  // No frame is stepped in between: instantiating the template is enough to fill the label.
  EXPECT_EQ(coins.Bar->AmountTXT()->text, "40");
  // A load can succeed and still report a problem, so an empty error log is required as well.
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(CasualTypesTest, CurrenciesTheTypewriterAndTutorialStepsLoadFromContentByTheirOwnNames) {
  WriteFile("Data/Gems.asset.json", kGems);
  WriteFile("Shop/Shop.template.json", kShop);
  const auto shop = assets().Load<Engine::Template>("Shop/Shop");
  ASSERT_TRUE(shop) << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
  Engine::GameObject* copy = shop->Instantiate(scene());
  auto* manager = copy->GetComponent<KeloCurrencyManager>();
  ASSERT_NE(manager, nullptr);
  // The settings are reached through the manager's reference, which shows that "Data/Gems" was
  // resolved.
  ASSERT_EQ(manager->curencySettings->Currencies.size(), 1u);
  const Currency& gems = manager->curencySettings->Currencies.front();
  EXPECT_EQ(gems.Name, "Gems");
  EXPECT_EQ(gems.UnitValue, 2.5f);
  EXPECT_EQ(gems.UnitsMaxCount, 4);
  EXPECT_EQ(gems.UnitTravelDuration, 0.8f);
  EXPECT_EQ(gems.DurationBetweenUnits, 0.1f);
  const CurrencyReferences& references = manager->currencyReferences.front();
  EXPECT_EQ(references.AnimationIconsPool.size(), 4u);
  ASSERT_TRUE(references.OutOfCurrencyUIEGOverride);
  ASSERT_TRUE(references.Bar);
  EXPECT_EQ(references.Bar->animatingTextScale, 1.5f);
  EXPECT_EQ(references.Bar->animatingIncreaseTextColor, Engine::Color::FromHex("#69DB7C"));
  // The label starts at the currency's StartingValue of 7, set by the manager through its Bar
  // reference.
  EXPECT_EQ(references.Bar->numberTXT->text, "7");
  // Find searches below the copy's own transform, so this path leaves out the "Shop" that
  // references inside the template start with.
  auto* typewriter = copy->transform().Find("Bar/Number")->gameObject().GetComponent<Typewriter>();
  ASSERT_NE(typewriter, nullptr);
  EXPECT_EQ(typewriter->textToType, "Hello");
  EXPECT_FALSE(typewriter->playOnStart);
  EXPECT_EQ(typewriter->durationBetweenLetters, 0.05f);
  auto* tutorial = copy->GetComponent<TutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  // Instantiating the template must also have made this component the shared instance.
  EXPECT_EQ(TutorialManager::Instance(), tutorial);
  ASSERT_EQ(tutorial->tutorialSteps.size(), 1u);
  const TutorialStep& step = tutorial->tutorialSteps.front();
  EXPECT_EQ(step.executeAfter, 1.5f);
  EXPECT_EQ(step.swipeBetweenPoints.size(), 2u);
  EXPECT_EQ(step.textBubbleText, "Tap here");
  // saveProgress is given as false in the content and checked as false; the same goes for the
  // typewriter's playOnStart.
  EXPECT_FALSE(step.saveProgress);
  EXPECT_EQ(step.forceEndAfter, 4);
  ASSERT_EQ(step.stepSatisfiedEvents.size(), 1u);
  EXPECT_EQ(step.stepSatisfiedEvents.front().EventName, "onClick");
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace KeloCasualGameKit
