// Registers the designer-set fields of the peeling subsystem (the sticker's peeling and the peeling
// section) under their own names, so that scenes and sticker templates can set them. Called once at
// start, after the flow's and the kit's types and before any content is loaded.
#pragma once

namespace Engine {
class TypeRegistry;
}

void RegisterPeelingTypes(Engine::TypeRegistry& types);
