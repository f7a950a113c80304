// The scene's directional light (the sun through the window): it shines along its object's forward
// axis. The lit shader uses the first enabled light and the ambient colour; without a light, lit
// surfaces get the ambient colour alone.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Light : public ComponentOf<Light> {
 public:
  Color color = kWhite;
  float intensity = 1;

  // The first enabled light of an active object; none if there is none.
  static Light* main();
  // Light that reaches every surface from all sides; the same for the whole scene.
  static inline Color ambient = Color(0.4f, 0.4f, 0.45f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
