#include "kit/casual/CasualTypes.h"

#include <gtest/gtest.h>

#include "engine/serialize/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "platform/UiScreensTypes.h"
#include "tests/support/ContentFixture.h"

namespace KeloCasualGameKit {
namespace {

const char* const kCoins = R"({"type": "ConsumableData", "ID": "coins", "StartingValue": 40,
                               "IsCapped": true, "MaximumAmount": 9999})";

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

class CasualTypesTest : public Engine::Testing::ContentFixture {
 protected:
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
  ASSERT_TRUE(hud) << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
  Engine::GameObject* copy = hud->Instantiate(scene());
  auto* store = copy->GetComponent<ConsumablesManager>();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->consumables.size(), 1u);
  const Consumable& coins = store->consumables.front();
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
  EXPECT_EQ(data.MoveEasingType.Parameters.EaseInOutBack->BackPower, 2);
  EXPECT_EQ(data.ShowingUnitsInterval, 0.07f);  // not in the file: the default
  EXPECT_EQ(store->GetConsumableUnits("coins"), 40);
  EXPECT_EQ(coins.Bar->AmountTXT()->text, "40");
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace KeloCasualGameKit
