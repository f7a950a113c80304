// Registers the designer-set fields of the game's spine (controller, level cycle, chapters, sticker
// data, sticking surfaces, the settings and the admin panel) under their own names, with the operations
// their buttons call, so that scenes and templates can set them.
// Called once at start, before any content is loaded.
#pragma once

namespace Engine {
class TypeRegistry;
}

void RegisterFlowTypes(Engine::TypeRegistry& types);
