/*
 * Turns a button press into a gain of coins, handing the store its own animation data.
 */
#include "kit/casual/consumables/ConsumablesDemo.h"

#include "engine/core/Log.h"
#include "kit/casual/consumables/ConsumablesManager.h"

namespace KeloCasualGameKit {

void ConsumablesDemo::AddCoins() {
  ConsumablesManager* store = ConsumablesManager::Instance();
  if (!store) {
    Engine::Log::Error("ConsumablesDemo needs a ConsumablesManager in the scene to add coins to");
    return;
  }
  // Read again on every press; without a start point, the position already in the data stays.
  if (coinStartPoint) coinIncreaseAnim.ShowingUnitsCustomPosition = coinStartPoint->PivotScreenPosition();
  store->AddUnits("coins", coinsToAdd, &coinIncreaseAnim, false, false);
}

}  // namespace KeloCasualGameKit
