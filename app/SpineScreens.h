// Builds what the scene file does not hold yet of the spine's screens: the in-level menu with its
// section bullets, quit control, title and instruction banner (under the file's screens root, after
// its home and level selection menus), and the touch blocker. Wires them into GameManager and
// LevelManager.
#pragma once

#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"

void BuildSpineScreens(Engine::Scene& scene, Engine::Transform& screens, GameManager& game,
                       LevelManager& levels);
