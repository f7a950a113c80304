// Builds the rooms of the main scene in code until they come from scene data: each chapter's room
// (a wall that is its sticking surface, a floor, furniture), the table where stickers are played with
// the sticker point on it, the camera rig and the views of home, win, each chapter and its unlocking.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"

// Fills the game's chapters, camera rig, views and sticker point.
void BuildRooms(Engine::Scene& scene, GameManager& game);
