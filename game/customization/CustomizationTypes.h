// Registers the customisation components (the customisation state, the skin icons, skinners, pen skins,
// pets) with the content loader's registry, by the names the scene and template files use (the pen
// list, PenSkinner, with the colouring types). Called once at start by the app.
#pragma once

#include "engine/serialize/TypeRegistry.h"

void RegisterCustomizationTypes(Engine::TypeRegistry& types);
