// Builds the rooms of the main scene in code until they come from scene data: each chapter's room
// (a wall that is its sticking surface, a floor, furniture), the table where stickers are played with
// the sticker point on it, the camera rig and the views of home, win, each chapter and its unlocking.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"
#include "kit/utilities/camera/KeloCameraView.h"

// Fills the game's chapters, camera rig, views and sticker point.
void BuildRooms(Engine::Scene& scene, GameManager& game);
// A lit box of `size` at `position` under `parent`, in the colour `color` ("#RRGGBB"): the rounded
// primitives of the room and its props are built from these.
Engine::GameObject* BuildBox(Engine::Scene& scene, const std::string& name, Engine::Transform& parent,
                             Engine::vec3 position, Engine::vec3 size, const char* color);
// A camera view rectangle of `size` at `position` under `parent`, facing the camera placed towards -z,
// tilted by `tiltDegrees` about x (negative looks down on what lies before it).
KeloUtilities::KeloCameraView* BuildCameraView(Engine::Scene& scene, const std::string& name,
                                               Engine::Transform& parent, Engine::vec3 position,
                                               Engine::vec2 size, float tiltDegrees = 0);
