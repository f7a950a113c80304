// A consumables store with one consumable, "coins", as the game's scene sets it up: a full-screen
// canvas, a bar at the top with its icon and amount label, and a pool of flying icons under a holder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/casual/consumables/ConsumablesManager.h"

namespace KeloCasualGameKit::Testing {

using Engine::RectTransform;
using Engine::vec2;

// Builds the whole scene in its constructor and keeps plain pointers to the parts that tests read.
// The scene owns those objects, so the pointers hold good until it is cleared.
struct CoinsScene {
  // A record passed as `data` is used as it stands, and `startingValue` then has no effect;
  // without one, an uncapped-by-default "coins" record is made from `startingValue`.
  explicit CoinsScene(Engine::Scene& scene, float startingValue = 50, bool reuseUnits = false,
                      std::shared_ptr<ConsumableData> data = nullptr) {
    // Stays open until the constructor returns, because the store is added before its consumable
    // is filled in.
    Engine::Scene::ConstructionScope building(scene);
    canvas = scene.CreateObject("Canvas")->AddComponent<Engine::Canvas>();
    Engine::Transform& root = canvas->transform();

    auto* holder = scene.CreateObject("UnitsHolder", &root)->AddComponent<RectTransform>();
    holder->Stretch();
    auto* sample = scene.CreateObject("CoinUnit", &holder->transform())->AddComponent<RectTransform>();
    // Anchored at the centre of the holder, 60 units square.
    sample->Place(vec2(0.5f), vec2(60));
    sample->gameObject().AddComponent<Engine::Image>();

    Engine::GameObject* barObject = scene.CreateObject("CoinBar", &root);
    // Anchored to the middle of the top edge and moved 100 units down from it.
    barObject->AddComponent<RectTransform>()->Place({0.5f, 1}, {400, 120}, {0, -100});
    barIcon = scene.CreateObject("Icon", &barObject->transform())->AddComponent<RectTransform>();
    barIcon->Place(vec2(0.5f), vec2(90), {-120, 0});
    barIcon->gameObject().AddComponent<Engine::Image>();
    auto* labelRect = scene.CreateObject("Amount", &barObject->transform())->AddComponent<RectTransform>();
    labelRect->Place(vec2(0.5f), {240, 100}, {60, 0});
    label = labelRect->gameObject().AddComponent<Engine::Text>();
    label->color = Engine::Color(1, 1, 1, 1);
    bar = barObject->AddComponent<ConsumableBar>();
    bar->amountTXT = label;
    bar->iconRT = barIcon;

    if (!data) {
      data = std::make_shared<ConsumableData>();
      data->ID = "coins";
      data->StartingValue = startingValue;
    }
    coinsData = data;
    store = scene.CreateObject("ConsumablesManager")->AddComponent<ConsumablesManager>();
    Consumable coins;
    coins.Data = data;
    coins.Bar = bar;
    coins.ReusePreviousUnits = reuseUnits;
    // The pool starts with this single icon, while a gain of 100 coins takes ten, so the pool has
    // to supply the rest.
    coins.AnimationUnitsPool.pool.push_back(sample);
    coins.AnimationUnitsPool.poolHolder = &holder->gameObject();
    // The local record is moved from here on; coins() reaches the one the store holds.
    store->consumables.push_back(std::move(coins));
  }

  Consumable& coins() { return store->consumables.front(); }
  // The icons handed out by the pool, in the order they were taken.
  std::vector<RectTransform*> FlyingIcons() {
    // The result is a snapshot: it keeps its icons after the pool has taken them back, so a test
    // can go on reading their positions.
    std::vector<RectTransform*> icons;
    for (const auto& unit : coins().AnimationUnitsPool.takenUnits()) icons.push_back(unit.get());
    return icons;
  }
  // In screen pixels, the same measure the icons' positions are compared in.
  vec2 BarIconPixel() const { return barIcon->PivotScreenPosition(); }

  Engine::Canvas* canvas = nullptr;
  RectTransform* barIcon = nullptr;
  Engine::Text* label = nullptr;
  ConsumableBar* bar = nullptr;
  ConsumablesManager* store = nullptr;
  std::shared_ptr<ConsumableData> coinsData;
};

}  // namespace KeloCasualGameKit::Testing
