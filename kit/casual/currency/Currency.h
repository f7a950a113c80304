// One currency of the currency manager, as designers describe it in its settings asset: its name and
// icon, the amount a new player holds, and how its gains fly as icons. A plain record, read-only while
// the game runs; its index in the settings' list is its id everywhere.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace KeloCasualGameKit {

class Currency {
 public:
  std::string Name;
  int StartingValue = 0;  // the amount before anything was ever stored
  std::shared_ptr<Engine::Sprite> Icon;
  float UnitValue = 10;               // the amount one flying icon stands for
  int UnitsMaxCount = 10;             // most flying icons in one change
  float UnitTravelDuration = 0.5f;    // seconds one icon flies
  float DurationBetweenUnits = 0.2f;  // seconds between the starts of consecutive icons

  // Icons that a change of `value` flies: ceiling(value / UnitValue), from 1 to UnitsMaxCount.
  int UnitCount(int value) const;
};

}  // namespace KeloCasualGameKit
