// Registers the level selection screen's components (the screen, its slots and the twinkling stars)
// with their designer-set fields and the methods its buttons call. Called once at start, before any
// content is loaded.
#pragma once

namespace Engine {
class TypeRegistry;
}

void RegisterLevelSelectionTypes(Engine::TypeRegistry& types);
