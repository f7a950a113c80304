/*
 * Assembles the coin display from scene objects in code. One canvas holds the bar and, after it, a
 * holder with a coin made by the same helper as the bar's icon. The helpers nest: a rectangle is
 * created, an image is put on it, two such pairs make a coin, and plate, icon and label are joined
 * under one bar component. The public function then wires bar, coin and holder into a single
 * consumable record and hands that to the manager, which sits on an object of its own outside the
 * canvas.
 */
#include "app/CoinsHud.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/UiPalette.h"

namespace {

using Engine::RectTransform;
using Engine::vec2;
using KeloCasualGameKit::ConsumableBar;

constexpr int kHudSortingOrder = 10;  // above the game's screens, so that coins fly over them
constexpr float kCoinSize = 84;       // canvas units

RectTransform* AddRect(Engine::Scene& scene, const char* name, Engine::Transform& parent, vec2 anchor,
                       vec2 size, vec2 position) {
  auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
  rect->Place(anchor, size, position);
  return rect;
}

Engine::Image* AddImage(RectTransform& rect, Engine::Color color, float cornerRadius) {
  auto* image = rect.gameObject().AddComponent<Engine::Image>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  // The HUD's canvas sorts above the game's screens, so its pictures must not take pointer hits
  // meant for what lies under them.
  image->raycastTarget = false;
  return image;
}

// A round coin: a darker rim around a sunflower face.
RectTransform* BuildCoin(Engine::Scene& scene, const char* name, Engine::Transform& parent, vec2 anchor,
                         vec2 position) {
  RectTransform* coin = AddRect(scene, name, parent, anchor, vec2(kCoinSize), position);
  AddImage(*coin, UiPalette::kSunflowerEdge, kCoinSize / 2);
  // The face is 84 - 14 = 70 units wide and centred, which leaves a rim of 7 units all round. Each
  // radius is half its own side, so both squares draw as circles.
  RectTransform* face = AddRect(scene, "Face", coin->transform(), vec2(0.5f), vec2(kCoinSize - 14), vec2(0));
  AddImage(*face, UiPalette::kSunflower, (kCoinSize - 14) / 2);
  return coin;
}

ConsumableBar* BuildBar(Engine::Scene& scene, Engine::Transform& canvas) {
  RectTransform* bar = AddRect(scene, "CoinBar", canvas, {0.5f, 1}, {380, 112}, {0, -100});
  // The radius of 56 is half the bar's height of 112, which makes both ends half circles.
  AddImage(*bar, UiPalette::kCloud, 56);
  RectTransform* icon = BuildCoin(scene, "Icon", bar->transform(), {0, 0.5f}, {60, 0});
  // Shifted 50 units right of the bar's middle to leave room for the icon at the left end.
  RectTransform* labelRect = AddRect(scene, "Amount", bar->transform(), {0.5f, 0.5f}, {240, 100}, {50, 0});
  auto* label = labelRect->gameObject().AddComponent<Engine::Text>();
  label->fontStyle = Engine::FontStyle::Bold;
  label->fontSize = 60;
  label->color = UiPalette::kInk;
  label->wrap = false;
  auto* coinBar = bar->gameObject().AddComponent<ConsumableBar>();
  coinBar->amountTXT = label;
  coinBar->iconRT = icon;
  return coinBar;
}

}  // namespace

KeloCasualGameKit::ConsumablesManager* BuildCoinsHud(
    Engine::Scene& scene, const KeloCasualGameKit::ConsumableIncreaseAnimationData& gain) {
  auto* canvas = scene.CreateObject("CoinsCanvas")->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = kHudSortingOrder;
  ConsumableBar* bar = BuildBar(scene, canvas->transform());
  // Listed after the bar, so that flying coins draw over it.
  auto* holder = scene.CreateObject("FlyingCoins", &canvas->transform())->AddComponent<RectTransform>();
  holder->Stretch();
  RectTransform* sample = BuildCoin(scene, "FlyingCoin", holder->transform(), vec2(0.5f), vec2(0));

  auto coins = std::make_shared<KeloCasualGameKit::ConsumableData>();
  coins->ID = "coins";
  coins->DisplayName = "Coins";
  KeloCasualGameKit::Consumable record;
  record.Data = coins;
  record.Bar = bar;
  record.DefaultIncreaseAnimationData = gain;
  // The pool starts with this one coin, which is already a child of the holder named on the next
  // line.
  record.AnimationUnitsPool.pool.push_back(sample);
  record.AnimationUnitsPool.poolHolder = &holder->gameObject();
  auto* store =
      scene.CreateObject("ConsumablesManager")->AddComponent<KeloCasualGameKit::ConsumablesManager>();
  // The move empties the local record, so every field has to be filled in before this line.
  store->consumables.push_back(std::move(record));
  return store;
}
