// Builds the peeling section of the main scene in code until it comes from scene data: the section
// itself, first in the level manager's list, the guide's hand with its two marker points, and the
// camera view over the game's sticker point.
#pragma once

#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

void BuildPeelingSection(Engine::Scene& scene, LevelManager& levels, const GameManager& game);
