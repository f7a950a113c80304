// Base of the UI's visible parts (images, labels): a colour, and whether pointers hit it. The canvas
// collects graphics in hierarchy order (later ones on top) and asks each for its quads; a graphic
// never lays itself out or reads input.
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class OverlayBatch;
class RectTransform;

struct UiDrawContext {
  OverlayBatch& batch;
  std::optional<Rect> clip;  // pixels; none: the whole screen
  float alpha = 1;           // of the canvas groups above
  float canvasScale = 1;     // pixels per canvas unit, without the objects' own scales
};

class Graphic : public Component {
 public:
  Color color = kWhite;       // multiplied with the sprite or the glyphs
  bool raycastTarget = true;  // pointers over it are over the UI and reach the handlers above it
  // Set by the widget that drives this graphic (pressed, refused); multiplies `color` when drawn.
  Color tint = kWhite;
  // Set by the widget too: 0 draws the colour as it is, 1 as a pale grey of the same lightness. A
  // refused button is washed out this way rather than darkened (a darkened yellow turns olive).
  float washOut = 0;

  RectTransform* rectTransform() const;
  // Adds this graphic's quads for its laid-out rectangle (canvas layout pass only).
  virtual void Draw(const UiDrawContext& context, const RectTransform& rect) = 0;

 protected:
  // The colour the quads carry: colour, tint and the groups' alpha.
  Color DrawColor(float alpha) const;
};

}  // namespace Engine
