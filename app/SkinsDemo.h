// The skins demo (`--demo skins`): every pen skin (normal above, premium below, each in an ink colour
// of the palette), every pet and every room object skin, lined up before one camera, to look at the
// whole set at once and tap the pets. Loads the models the skinners load; owns nothing beyond its scene.
#pragma once

#include "engine/scene/Scene.h"

namespace SkinsDemo {

void Build(Engine::Scene& scene);

}  // namespace SkinsDemo
