// Assembles the main scene: the publisher kit's objects first (so that they tick before the game),
// then the objects of the scene file (the rooms, the camera rig, the sections, the game's spine, the
// sound player), then the UI that is still built in code, wired into what the file made.
// Fails, with the problems logged, when the file does not load or lacks an object the code needs.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/LocalPublisherKit.h"

// The scene file's name in the content folder (Scenes/Main.scene.json).
inline constexpr const char* kMainSceneFile = "Scenes/Main";

bool BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings);
