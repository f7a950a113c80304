// Keeps a flat picture (a grid mesh, facing -z) turned to the main camera and floated towards it
// along the line of sight from its parent's position, so that it shows whole and upright on screen
// at the parent's pixel, in front of whatever surface the parent lies on (a guide's hand over a
// sticker). Owned by its object; it writes only the object's world position and rotation, after the
// frame's updates.
#pragma once

#include "engine/scene/Component.h"

class FaceCamera : public Engine::ComponentOf<FaceCamera> {
 public:
  float towardCamera = 0.3f;  // share of the way from the parent's position to the camera, 0 to 0.9

 protected:
  void LateUpdate() override;
};
