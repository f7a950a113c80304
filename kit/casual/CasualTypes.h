// Registers the casual kit's designer-facing types with the content loader, by their own names: the
// consumables store and the currency manager with their bars, records, data assets and demos, the
// gain animation settings, the flying icon, the typewriter and the tutorial steps.
// Call once at start, after the engine's UI types (colours) and before any scene or template is read.
#pragma once

#include "engine/serialize/TypeRegistry.h"

namespace KeloCasualGameKit {

void RegisterCasualTypes(Engine::TypeRegistry& types);

}  // namespace KeloCasualGameKit
