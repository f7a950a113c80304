// Registers the reward components (the win screen) with the content loader's registry, by the names
// the scene file uses, with the methods its buttons call. Called once at start by the app.
#pragma once

#include "engine/serialize/TypeRegistry.h"

void RegisterRewardsTypes(Engine::TypeRegistry& types);
