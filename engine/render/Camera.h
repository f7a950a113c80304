// The eye of the scene: its pose comes from its object's transform (looking along +z, y up), with a
// vertical field of view in degrees, near and far planes and a clear colour; the aspect is the
// screen's. Converts between world points and screen pixels (origin bottom-left). Camera::main() is
// the first enabled camera that is not over the UI, which the renderer draws first; a camera over the
// UI (3D previews on a screen) is drawn later, among the UI's canvases.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public ComponentOf<Camera> {
 public:
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;  // world units
  float farClipPlane = 1000;   // world units
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f);
  int cullingMask = ~0;  // layers drawn
  // Drawn over the UI: after the main view and every canvas whose sorting order is below overUiOrder,
  // with the depth cleared first and no background, and under the canvases from overUiOrder on.
  bool overUi = false;
  int overUiOrder = 0;

  // The first enabled camera of an active object that is not over the UI, in the order they were
  // enabled; none if there is none.
  static Camera* main();
  // The enabled cameras over the UI, lowest overUiOrder first (in the order enabled when equal).
  static std::vector<Camera*> OverUiCameras();

  float aspect() const;  // screen width / height
  mat4 worldToCameraMatrix() const;
  mat4 projectionMatrix() const;  // depth -1 (near) to 1 (far), as OpenGL expects
  // x, y: pixels from the bottom-left corner; z: distance in front of the camera along its forward axis.
  vec3 WorldToScreenPoint(const vec3& world) const;
  // The ray from the near plane through the pixel (x, y), bottom-left origin.
  Ray ScreenPointToRay(const vec2& pixel) const;
  // The world point at pixel (x, y) and distance `z` in front of the camera.
  vec3 ScreenToWorldPoint(const vec3& pixelAndDepth) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
