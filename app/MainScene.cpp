#include "app/MainScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/ads/OrvoGDPRManager.h"
#include "game/coloring/ColoringSection.h"
#include "game/customization/CustomizationManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/GiftsManager.h"
#include "game/sticking/StickingSection.h"
#include "platform/UiScreens.h"

namespace {

// The component of type T on the scene file's object at `path`; none, with an error naming both,
// when a change to the file took it away.
template <class T>
T* Required(Engine::Scene& scene, const std::string& path) {
  Engine::GameObject* object = scene.Find(path);
  T* found = object ? object->GetComponent<T>() : nullptr;
  if (!found) {
    Engine::Log::Error(std::string(kMainSceneFile) + ".scene.json: the game needs the " +
                       Engine::TypeRegistry::Global().NameOf(typeid(T)) + " of the object '" + path +
                       "': put it back, or run --check-content");
  }
  return found;
}

}  // namespace

bool BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings) {
  Engine::Scene::ConstructionScope scope(scene);
  scene.CreateObject("PublisherKit")->AddComponent<LocalPublisherKit>()->settings = kitSettings;
  scene.CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
  scene.CreateObject("OrvoAdsManager")->AddComponent<OrvoAdsManager>();
  if (!Engine::SceneFile::LoadInto(kMainSceneFile, scene)) return false;
  auto* game = Required<GameManager>(scene, "GameManager");
  auto* levels = Required<LevelManager>(scene, "LevelManager");
  auto* sticking = Required<StickingSection>(scene, "StickingSection");
  auto* coloring = Required<ColoringSection>(scene, "ColoringSection");
  // The file's menus show through it: without it the game would start with no screen at all.
  auto* screens = Required<UiScreens>(scene, "ScreensCanvas/Screens");
  // The pen, the pet and the room objects wear the saved choices through it; the gifts need both.
  auto* customization = Required<CustomizationManager>(scene, "CustomizationManager");
  auto* gifts = Required<GiftsManager>(scene, "GiftsManager");
  return game && levels && sticking && coloring && screens && customization && gifts;
}
