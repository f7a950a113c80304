/*
 * Builds the playable scene in two steps, objects made in code and then the scene file's, and
 * looks up the components that other code needs by path. The lookup gathers problems as text
 * without logging them, so the build can log them while the content check merges them into its own
 * list.
 */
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

// The component of type T on the scene file's object at `path`; none, with a problem naming both,
// when a change to the file took it away.
template <class T>
void Find(Engine::Scene& scene, const std::string& path, T*& found, std::vector<std::string>& problems) {
  Engine::GameObject* object = scene.Find(path);
  // A missing object and an object without the component end alike, as null with one problem. The
  // type of the field passed in selects T.
  found = object ? object->GetComponent<T>() : nullptr;
  if (found) return;
  problems.push_back(std::string(kMainSceneFile) + ".scene.json: the game needs the " +
                     Engine::TypeRegistry::Global().NameOf(typeid(T)) + " of the object '" + path +
                     "': put it back, or run --check-content");
}

}  // namespace

// Every lookup runs even after one fails, so a single run names all the gaps.
MainSceneParts FindMainSceneParts(Engine::Scene& scene) {
  MainSceneParts parts;
  Find(scene, "GameManager", parts.game, parts.problems);
  Find(scene, "LevelManager", parts.levels, parts.problems);
  Find(scene, "StickingSection", parts.sticking, parts.problems);
  Find(scene, "ColoringSection", parts.coloring, parts.problems);
  Find(scene, "ScreensCanvas/Screens", parts.screens, parts.problems);
  Find(scene, "CustomizationManager", parts.customization, parts.problems);
  Find(scene, "GiftsManager", parts.gifts, parts.problems);
  return parts;
}

bool BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings) {
  Engine::Scene::ConstructionScope scope(scene);
  scene.CreateObject("PublisherKit")->AddComponent<LocalPublisherKit>()->settings = kitSettings;
  scene.CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
  scene.CreateObject("OrvoAdsManager")->AddComponent<OrvoAdsManager>();
  // Stops before the lookup, which would otherwise add a complaint for each part the failed load
  // did not bring.
  if (!Engine::SceneFile::LoadInto(kMainSceneFile, scene)) return false;
  const MainSceneParts parts = FindMainSceneParts(scene);
  for (const std::string& problem : parts.problems) Engine::Log::Error(problem);
  return parts.problems.empty();
}
