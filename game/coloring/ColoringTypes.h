// Registers the colouring components (sticker colouring, pen, section) with the content loader's
// registry, by the names the scene and template files use, and the shaders their layers name. Called
// once at start by the app, before the window opens.
#pragma once

#include "engine/serialize/TypeRegistry.h"

void RegisterColoringTypes(Engine::TypeRegistry& types);
