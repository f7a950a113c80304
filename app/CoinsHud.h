// Builds the coin bar at the top of the screen, the pool of coins that fly to it and the consumables
// store that owns both ("coins", starting at 0). Part of assembling the main scene in code; it reads
// no saved state itself (the store does when it wakes).
#pragma once

#include "engine/scene/Scene.h"
#include "kit/casual/consumables/ConsumablesManager.h"

KeloCasualGameKit::ConsumablesManager* BuildCoinsHud(Engine::Scene& scene);
// How coins fly in, with their sounds: a pop as a coin appears, a whoosh as the group takes off, a
// tick as a coin lands. Every gain of coins uses it unless it brings its own.
KeloCasualGameKit::ConsumableIncreaseAnimationData CoinGainAnimation();
