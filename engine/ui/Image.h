// A UI picture: a sprite or a plain colour, optionally a rounded rectangle, drawn whole or filled in
// part (a progress bar, a radial timer). Owned by its game object; it only describes its quads.
#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public ComponentOf<Image, Graphic> {
 public:
  bool filled = false;  // draw only `fillAmount` of the picture
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial360: the start angle, 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;       // 0 to 1
  bool fillClockwise = true;  // Radial360 only
  float cornerRadius = 0;     // canvas units; rounds a plain-colour image's corners
};

}  // namespace Engine
