// Registers the UI widgets' designer-set fields (rectangles, canvases, images, labels, buttons,
// sliders, scroll views) and their enums under their own names, so that scenes and templates can
// describe screens. Called once at start, before any content is loaded.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Engine
