// The pet of the main scene's room: a spot on the table's corner with the pet skinner, which
// wears the pet the player chose (none for a new player). Built in code until the scene comes from
// data; the customisation screen re-skins it through the same skinner.
#pragma once

#include "engine/scene/Scene.h"
#include "game/customization/ObjectSkinner.h"

// Adds the pet spot to the first room and starts loading the saved pet, if any.
ObjectSkinner* BuildRoomPet(Engine::Scene& scene);
