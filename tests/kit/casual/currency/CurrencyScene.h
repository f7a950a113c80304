// A currency manager as a scene sets it up: a full-screen canvas, per currency a bar at the top with
// its icon and number label, a group shown when it runs short and a pool of flying icons, and a
// button low on the screen that gains can fly from. Currencies start with the defaults of the record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/casual/currency/KeloCurrencyManager.h"

namespace KeloCasualGameKit::Testing {

using Engine::RectTransform;
using Engine::vec2;

// Puts a complete currency set-up into a scene for tests. Both constructors end in Build, which
// creates the canvas, the button, the manager and, per currency, a bar, a group and an icon pool,
// all within one construction scope, so the manager finds its settings and references filled in
// when it is created. The accessors then go through the manager's own reference list by currency
// index, without a range check. The pointers do not own what they point to: the objects belong to
// the scene and must not be used after it is cleared.
struct CurrencyScene {
  // One currency per starting value; `icons` flying icons per currency.
  explicit CurrencyScene(Engine::Scene& scene, std::vector<int> startingValues = {250, 30},
                         size_t icons = 10) {
    auto settings = std::make_shared<KeloCurrencySettings>();
    for (size_t i = 0; i < startingValues.size(); ++i) {
      Currency currency;
      currency.Name = "Currency " + std::to_string(i);
      currency.StartingValue = startingValues[i];
      settings->Currencies.push_back(currency);
    }
    Build(scene, std::move(settings), icons);
  }
  // Takes settings as they are, for tests that need more than starting values. They must not be
  // null, because Build reads their currency list to know how many bars to make.
  CurrencyScene(Engine::Scene& scene, std::shared_ptr<KeloCurrencySettings> settings, size_t icons = 10) {
    Build(scene, std::move(settings), icons);
  }

  KeloCurrencyBar& bar(size_t i) { return *manager->currencyReferences[i].Bar; }
  std::string Shown(size_t i) { return bar(i).numberTXT->text; }
  UiElementGroup& outOfCurrency(size_t i) {
    return *manager->currencyReferences[i].OutOfCurrencyUIEGOverride;
  }
  PointToPointMotion& flyingIcon(size_t currency, size_t k) {
    return *manager->currencyReferences[currency].AnimationIconsPool[k];
  }
  // The place on screen where flying icons are expected to land, found through the RectTransform
  // beside the bar's icon element. It means something only after a frame has laid the canvas out.
  vec2 BarIconPixel(size_t i) {
    return bar(i).GetIcon()->gameObject().GetComponent<RectTransform>()->PivotScreenPosition();
  }

  Engine::Canvas* canvas = nullptr;
  RectTransform* button = nullptr;
  KeloCurrencyManager* manager = nullptr;

 private:
  void Build(Engine::Scene& scene, std::shared_ptr<KeloCurrencySettings> settings, size_t icons) {
    // Must stay open until the last reference is pushed: a manager created outside such a scope
    // checks its settings at once and would log them as missing.
    Engine::Scene::ConstructionScope building(scene);
    canvas = scene.CreateObject("Canvas")->AddComponent<Engine::Canvas>();
    Engine::Transform& root = canvas->transform();
    button = scene.CreateObject("AddButton", &root)->AddComponent<RectTransform>();
    button->Place({0.5f, 0}, {400, 120}, {0, 300});
    manager = scene.CreateObject("KeloCurrencyManager")->AddComponent<KeloCurrencyManager>();
    manager->curencySettings = settings;
    for (size_t i = 0; i < settings->Currencies.size(); ++i) {
      // References are matched to currencies by position, so exactly one is pushed per currency,
      // in the order of the settings.
      CurrencyReferences references;
      references.Bar = AddBar(scene, root, i);
      references.OutOfCurrencyUIEGOverride =
          scene.CreateObject("OutOf" + std::to_string(i))->AddComponent<UiElementGroup>();
      for (size_t k = 0; k < icons; ++k) references.AnimationIconsPool.push_back(AddIcon(scene, root, i, k));
      manager->currencyReferences.push_back(references);
    }
  }

  static KeloCurrencyBar* AddBar(Engine::Scene& scene, Engine::Transform& root, size_t i) {
    Engine::GameObject* object = scene.CreateObject("Bar" + std::to_string(i), &root);
    // The first bar goes to x -250 and any later one to 250. With widths of 400, two bars stand
    // 500 apart and leave a gap of 100.
    object->AddComponent<RectTransform>()->Place({0.5f, 1}, {400, 120}, {(i ? 250.0f : -250.0f), -100});
    auto* icon = scene.CreateObject("Icon", &object->transform())->AddComponent<RectTransform>();
    icon->Place(vec2(0.5f), vec2(90), {-140, 0});
    icon->gameObject().AddComponent<Engine::Image>();
    auto* label = scene.CreateObject("Number", &object->transform())->AddComponent<RectTransform>();
    label->Place(vec2(0.5f), {240, 100}, {60, 0});
    auto* bar = object->AddComponent<KeloCurrencyBar>();
    bar->numberTXT = label->gameObject().AddComponent<Engine::Text>();
    // A dark grey, so that it can be told from the green and red that a running count gives the
    // label.
    bar->numberTXT->color = Engine::Color(0.2f, 0.2f, 0.2f, 1);
    bar->icon = icon->gameObject().AddComponent<UiElement>();
    return bar;
  }

  static PointToPointMotion* AddIcon(Engine::Scene& scene, Engine::Transform& root, size_t i, size_t k) {
    auto* rect = scene.CreateObject("Flying" + std::to_string(i) + "_" + std::to_string(k), &root)
                     ->AddComponent<RectTransform>();
    rect->Place(vec2(0.5f), vec2(60));
    rect->gameObject().AddComponent<Engine::Image>();
    // Set before the scope closes, so the icon starts hidden and first appears when its flight
    // shows it.
    rect->gameObject().AddComponent<UiElement>()->startVisible = false;
    return rect->gameObject().AddComponent<PointToPointMotion>();
  }
};

}  // namespace KeloCasualGameKit::Testing
