// A designer's description of one consumable ("coins"): its id, the amount a new player holds and the
// optional cap. A data asset shared by the store's record and read-only while the game runs; the
// recharge fields are kept for designers but nothing recharges.
#pragma once

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"

namespace KeloCasualGameKit {

class ConsumableData : public Engine::DataAsset {
 public:
  std::string ID;  // the key of every store operation
  std::string DisplayName;
  Engine::Sprite Icon;
  float StartingValue = 0;  // units held before anything was ever stored
  bool IsRechargeable = false;
  float ChargingDuration = 0;  // seconds per recharge
  float ChargeAmount = 0;      // units per recharge
  bool IsCapped = false;
  float MaximumAmount = 0;  // upper limit of the amount while IsCapped
};

}  // namespace KeloCasualGameKit
