// Assembles the main scene: the publisher kit's objects first (so that they tick before the game),
// then everything of the scene file (rooms, camera rig, sections, spine, sounds, every screen and
// control, the customisation state that dresses the pen, the pet and the room objects in the saved
// skins). Fails, with the problems logged, when the file does not load or lacks an object the code needs.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/LocalPublisherKit.h"

// The scene file's name in the content folder (Scenes/Main.scene.json).
inline constexpr const char* kMainSceneFile = "Scenes/Main";

bool BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings);
