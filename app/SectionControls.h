// The main scene's sticking and colouring sections, assembled in code until the scene comes from data:
// the lifted sticker's point before the camera, the drag helper, the sticking controls (rotate and
// nudge buttons held down, the next button), the pen with its rest point, and the colouring screen.
#pragma once

#include "engine/scene/Scene.h"
#include "game/flow/LevelManager.h"

// Adds the sticking and colouring sections after the sections already in `levels`.
void BuildStickingAndColoringSections(Engine::Scene& scene, LevelManager& levels);
