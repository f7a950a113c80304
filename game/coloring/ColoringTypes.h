// Registers the colouring components (sticker colouring, pen, section) with the content loader's
// registry, by the names the scene and template files use. Called once at start by the app.
#pragma once

#include "engine/serialize/TypeRegistry.h"

void RegisterColoringTypes(Engine::TypeRegistry& types);
