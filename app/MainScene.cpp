#include "app/MainScene.h"

#include <string>
#include <vector>

#include "app/CoinsHud.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/ads/OrvoGDPRManager.h"
#include "game/flow/GameManager.h"

namespace {

// The first two packs, in level order.
const std::vector<std::string> kStickers = {
    "Cat",       "Teacup",        "Cupcake",  "Cactus",     "RubberDuck", "Donut",
    "Sun",       "Rainbow",       "Apple",    "HousePlant", "AlarmClock", "Umbrella",
    "Fox",       "HotAirBalloon", "IceCream", "Rocket",     "Sailboat",   "Mushroom",
    "Butterfly", "Strawberry",    "Whale",    "Tent",       "Bicycle",    "Star"};

struct Room {
  std::string id;
  int stickersCount;
};
// The living room opens the bedroom after six stickers; the bedroom is the last room for now.
const std::vector<Room> kRooms = {{"Room1", 6}, {"Room2", 1000}};

std::vector<Engine::Ref<Chapter>> BuildRooms(Engine::Scene& scene) {
  std::vector<Engine::Ref<Chapter>> chapters;
  for (const Room& room : kRooms) {
    Engine::GameObject* roomObject = scene.CreateObject(room.id);
    StickingSurface* surface =
        scene.CreateObject("Wall", &roomObject->transform())->AddComponent<StickingSurface>();
    surface->surfaceId = room.id;
    surface->extents = Engine::vec2(1.6f, 1.0f);
    Chapter* chapter = roomObject->AddComponent<Chapter>();
    chapter->stickersCount = room.stickersCount;
    chapter->stickingSurface = surface;
    chapters.push_back(chapter);
  }
  return chapters;
}

}  // namespace

void BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings) {
  Engine::Scene::ConstructionScope scope(scene);
  scene.CreateObject("PublisherKit")->AddComponent<LocalPublisherKit>()->settings = kitSettings;
  scene.CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
  scene.CreateObject("OrvoAdsManager")->AddComponent<OrvoAdsManager>();
  BuildCoinsHud(scene);
  LevelManager* levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  GameManager* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  game->stickersOrder = kStickers;
  game->chapters = BuildRooms(scene);
  game->levelManager = levels;
  game->stickerPoint = scene.CreateObject("StickerPoint");
}
