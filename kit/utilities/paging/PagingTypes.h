// Registers the paged scroll view's designer-set fields and its direction enum under their own names,
// so that scenes and templates can set them. Called once at start, before any content is loaded.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace KeloUtilities {

void RegisterPagingTypes(Engine::TypeRegistry& types);

}  // namespace KeloUtilities
