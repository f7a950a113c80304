// Builds the spine's screens of the main scene in code until they come from scene data: the home menu,
// a stand-in level selection (play the next sticker), the in-level menu with its section bullets, quit
// control, title and instruction banner, the touch blocker and the UI's tap sound. Wires them into
// GameManager and LevelManager.
#pragma once

#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"

void BuildSpineScreens(Engine::Scene& scene, GameManager& game, LevelManager& levels);
