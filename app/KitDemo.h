// The casual kit's demo (`sticker-room --demo kit`): a shop corner with two currencies on their bars,
// buttons that earn and spend them at once or with flying icons and counting numbers, the groups
// shown when one runs short, and a guide whose words come through a typewriter. All of it is data in
// its scene file; this only loads it. The scene owns everything.
#pragma once

#include "engine/scene/Scene.h"

namespace KitDemo {

inline constexpr const char* kSceneFile = "Scenes/KitDemo";

// Loads the demo's scene file into an empty scene; false (with the problems logged) when it fails.
bool Build(Engine::Scene& scene);

}  // namespace KitDemo
