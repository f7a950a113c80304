// Registers the UI screens package's designer-set fields (menus, pop-ups, elements, groups and their
// transitions) under their own names, so that the scene data describes every screen. Called once at
// start, before any content is loaded.
#pragma once

namespace Engine {
class TypeRegistry;
}

void RegisterUiScreensTypes(Engine::TypeRegistry& types);
