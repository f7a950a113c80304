// Assembles the main scene: the publisher kit's objects first (so that they tick before the game),
// then everything of the scene file (rooms, camera rig, sections, spine, sounds, every screen and
// control, the customisation state that dresses the pen, the pet and the room objects in the saved
// skins). Fails, with the problems logged, when the file does not load or lacks an object the code needs.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/LocalPublisherKit.h"

class ColoringSection;
class CustomizationManager;
class GameManager;
class GiftsManager;
class LevelManager;
class StickingSection;
class UiScreens;

// The scene file's name in the content folder (Scenes/Main.scene.json).
inline constexpr const char* kMainSceneFile = "Scenes/Main";

// The components of the scene file that the code reaches for, each on the object at its own path; a
// problem naming the file, the component and the path for each one that is missing.
struct MainSceneParts {
  GameManager* game = nullptr;
  LevelManager* levels = nullptr;
  StickingSection* sticking = nullptr;
  ColoringSection* coloring = nullptr;
  UiScreens* screens = nullptr;  // the file's menus show through it
  // The pen, the pet and the room objects wear the saved choices through it; the gifts need both.
  CustomizationManager* customization = nullptr;
  GiftsManager* gifts = nullptr;
  std::vector<std::string> problems;
};
MainSceneParts FindMainSceneParts(Engine::Scene& scene);

bool BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings);
