// Where a directional light's shadow map lies: a box along the light that holds the part of a camera's
// view nearer than the light's shadowDistance. The box is sized by that part's bounding sphere, so
// turning the camera never resizes it, and it moves in whole texels, so shadow edges keep still while
// the camera glides. A plain value computed each frame by the renderer; CPU-side math only.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

class Camera;
class Light;

struct ShadowFrame {
  // Casters this far behind the covered part, towards the light, still land in the map.
  static constexpr float kCasterReach = 30;

  mat4 viewProjection{1};  // world to the map's clip space, each axis -1 to 1 (z: near the light to far)
  // World to a box along the light, -1 to 1 on each axis, that holds the covered part of the view
  // itself (not its bounding sphere) and the casters in front of it: what lies outside it shadows
  // nothing the camera sees, so it need not be drawn into the map.
  mat4 casterBox{1};
  float texelWorld = 0;  // world units per texel

  static ShadowFrame Fit(const Camera& camera, const Light& light);
  // Clip space to texture coordinates and depth, each 0 to 1: what the lit shader compares.
  mat4 TextureMatrix() const;
};

}  // namespace Engine
