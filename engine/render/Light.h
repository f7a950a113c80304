// The scene's directional light (the sun through the window): it shines along its object's forward
// axis, and with it comes the ambient light that reaches every surface from all sides. The lit shader
// uses the first enabled light; without one, lit surfaces get kDefaultAmbient alone. Colours are given
// as they look (sRGB) and lit in linear light. With shadows on, the renderers that cast shadows darken
// the direct light behind them, within shadowDistance of the main camera.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Light : public ComponentOf<Light> {
 public:
  static constexpr Color kDefaultAmbient = Color(0.66f, 0.66f, 0.7f);

  Color color = kWhite;
  float intensity = 1;
  Color ambient = kDefaultAmbient;
  bool shadows = false;
  float shadowStrength = 0.7f;  // 0 to 1: the share of the direct light that a shadow takes away
  float shadowDistance = 20;    // world units in front of the main camera that the shadow map covers
  int shadowResolution = 1024;  // texels along each side of the shadow map
  float shadowSoftness = 1.5f;  // the blur of a shadow's edge, in texels

  // The first enabled light of an active object; none if there is none.
  static Light* main();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
