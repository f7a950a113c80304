// The engine's render demo (`--demo render`): a lit, textured, subdivided floor with a transparent
// layer drawn over the same mesh, a turning box, and an overlay button; dragging on the floor paints
// into the transparent layer through a ray cast. Used to look at the renderer and by the screenshot
// test, which finds the objects below by name.
#pragma once

#include "engine/scene/Scene.h"

namespace RenderDemo {

inline constexpr const char* kFloorName = "Floor";
inline constexpr const char* kBoxName = "Box";
inline constexpr const char* kOverlayName = "Overlay";

void Build(Engine::Scene& scene);

}  // namespace RenderDemo
