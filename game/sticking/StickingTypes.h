// Registers the sticking section with the content loader's registry, by the names the scene uses.
#pragma once

#include "engine/serialize/TypeRegistry.h"

void RegisterStickingTypes(Engine::TypeRegistry& types);
