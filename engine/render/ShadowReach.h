// Where on screen a shadow caster that moved may change how still surfaces are shaded: what it casts
// into the shadow map (its box seen from the light, grown by the map's filtering) and the part of a
// still receiver's box whose lookups land there, seen by the camera. Conservative: it may name more
// than changes, never less. Plain math for the renderer's cached view; holds nothing.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/math/RectInt.h"

namespace Engine {

struct ShadowReach {
  // Light clip space (x, y from -1 to 1): the box of what `caster` covers in the map, grown by
  // `margin` on each side. An empty box (min above max) reaches nothing.
  struct Footprint {
    vec2 min{1};
    vec2 max{-1};
    bool empty() const { return min.x > max.x || min.y > max.y; }
    void Add(const Footprint& other);
  };

  static Footprint Of(const mat4& shadowViewProjection, const Bounds& caster, float margin);
  // The pixels of a `width` × `height` view (origin bottom-left) of the part of `receiver` whose shadow
  // lookups fall in `footprint`; empty when none.
  static RectInt OnScreen(const mat4& shadowViewProjection, const mat4& viewProjection,
                          const Bounds& receiver, const Footprint& footprint, int width, int height);
};

}  // namespace Engine
