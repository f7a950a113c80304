// Registers the rewards' components (the win screen, the gifts and the room upgrades) with the content
// loader's registry, by the names the scene files use, with the operations that the scene's buttons
// call. Called once at start by the app.
#pragma once

namespace Engine {
class TypeRegistry;
}

void RegisterRewardsTypes(Engine::TypeRegistry& types);
