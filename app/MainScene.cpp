#include "app/MainScene.h"

#include <string>
#include <vector>

#include "app/CoinsHud.h"
#include "app/PeelingScene.h"
#include "app/RoomPet.h"
#include "app/RoomScene.h"
#include "app/SectionControls.h"
#include "app/SoundEffects.h"
#include "app/SpineScreens.h"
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

}  // namespace

void BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings) {
  Engine::Scene::ConstructionScope scope(scene);
  BuildSFXPlayer(scene);
  scene.CreateObject("PublisherKit")->AddComponent<LocalPublisherKit>()->settings = kitSettings;
  scene.CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
  scene.CreateObject("OrvoAdsManager")->AddComponent<OrvoAdsManager>();
  BuildCoinsHud(scene);
  LevelManager* levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  GameManager* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  game->stickersOrder = kStickers;
  game->levelManager = levels;
  GiveLevelSounds(*levels);
  game->levleWinDiamondAnim = CoinGainAnimation();
  BuildRooms(scene, *game);
  BuildRoomPet(scene);
  BuildPeelingSection(scene, *levels, *game);
  BuildStickingAndColoringSections(scene, *levels);
  BuildSpineScreens(scene, *game, *levels);
}
