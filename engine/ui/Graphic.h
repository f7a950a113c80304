// Base of the UI's visible parts (images, labels): a colour, and whether pointers hit it. The canvas
// collects graphics in hierarchy order (later ones on top) and asks each for its quads; a graphic
// never lays itself out or reads input.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = kWhite;       // multiplied with the sprite or the glyphs
  bool raycastTarget = true;  // pointers over it are over the UI and reach the handlers above it
  // Set by the widget that drives this graphic (pressed, refused); multiplies `color` when drawn.
  Color tint = kWhite;

  RectTransform* rectTransform() const;
};

}  // namespace Engine
