// Registers the casual kit's designer-facing types with the content loader: the consumables store,
// its bar, records and data asset, the gain animation settings and the demo, by their own names.
// Call once at start, after the engine's UI types (colours) and before any scene or template is read.
#pragma once

#include "engine/serialize/TypeRegistry.h"

namespace KeloCasualGameKit {

void RegisterCasualTypes(Engine::TypeRegistry& types);

}  // namespace KeloCasualGameKit
