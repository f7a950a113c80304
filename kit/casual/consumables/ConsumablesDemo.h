// A demo of the consumables store: adds coins with an animation that bursts from a chosen point.
// Wire AddCoins to a button; the demo only calls the store, it holds no amount of its own.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "kit/casual/consumables/ConsumableIncreaseAnimationData.h"

namespace KeloCasualGameKit {

class ConsumablesDemo : public Engine::ComponentOf<ConsumablesDemo> {
 public:
  float coinsToAdd = 100;
  Engine::Ref<Engine::RectTransform> coinStartPoint;  // where the coins burst from
  ConsumableIncreaseAnimationData coinIncreaseAnim;

  void AddCoins();
};

}  // namespace KeloCasualGameKit
