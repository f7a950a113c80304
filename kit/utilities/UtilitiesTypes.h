// Registers the utility kit's designer-facing types with the content loader: its components by their
// own names and fields, its records, curves and enums, and the events that data may name. Call once
// at start, before any scene or template is read; registering again replaces the entries.
#pragma once

#include "engine/serialize/TypeRegistry.h"

namespace KeloUtilities {

void RegisterUtilitiesTypes(Engine::TypeRegistry& types);

}  // namespace KeloUtilities
