// Assembles the main scene in code: the publisher kit first (so that it ticks before the game), then
// the game's spine (GameManager, LevelManager, the rooms with their sticking surfaces). Used until the
// scene is loaded from its data file; the room's look comes with the content.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/LocalPublisherKit.h"

void BuildMainScene(Engine::Scene& scene, const LocalPublisherKitSettings& kitSettings);
