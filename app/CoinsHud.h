// Builds the coin bar at the top of the screen, the pool of coins that fly to it and the consumables
// store that owns both ("coins", starting at 0). The main scene builds it in code after its file; it
// reads no saved state itself (the store does when it wakes).
#pragma once

#include "engine/scene/Scene.h"
#include "kit/casual/consumables/ConsumablesManager.h"

// `gain` is how coins fly in, with their sounds, for every gain that brings no animation of its own.
KeloCasualGameKit::ConsumablesManager* BuildCoinsHud(
    Engine::Scene& scene, const KeloCasualGameKit::ConsumableIncreaseAnimationData& gain);
