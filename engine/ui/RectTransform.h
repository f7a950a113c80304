// The rectangle of a UI object inside its parent's rectangle: anchors, pivot, size and position in
// canvas units (a 1080×1920 reference canvas). Owned by its game object next to the 3D transform, whose
// local scale scales the rectangle about its pivot. Only the canvas's layout pass writes the results.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform : public ComponentOf<RectTransform> {
 public:
  // Canvas units to screen pixels: pixel = offset + scale * unit.
  struct Mapping {
    vec2 offset{0};
    vec2 scale{1};
    vec2 Apply(vec2 point) const { return offset + scale * point; }
    vec2 Invert(vec2 pixel) const { return (pixel - offset) / scale; }
    Rect Apply(const Rect& rect) const { return Rect::MinMax(Apply(rect.min()), Apply(rect.max())); }
  };

  vec2 anchorMin{0.5f};      // fractions of the parent's rectangle, (0, 0) bottom-left
  vec2 anchorMax{0.5f};      // equal to anchorMin: a fixed size; apart: the size stretches
  vec2 pivot{0.5f};          // fractions of this rectangle, the point that anchoredPosition places
  vec2 sizeDelta{100, 100};  // canvas units added to the anchors' span
  vec2 anchoredPosition{0};  // canvas units from the anchors' reference point to the pivot

  // Anchors, pivot and size in one call: a fixed-size rectangle at one anchor point.
  void Place(vec2 anchor, vec2 size, vec2 position = vec2(0), vec2 pivotPoint = vec2(0.5f));
  // Anchors spanning the parent between `low` and `high` with insets (size delta) of zero.
  void Stretch(vec2 low = vec2(0), vec2 high = vec2(1));

  // Where this rectangle sits inside a parent rectangle, from its current fields (units).
  Rect RectIn(const Rect& parent) const;
  // The rectangle of the last layout, in the parent's canvas units (before any scale).
  const Rect& rect() const { return rect_; }
  // The rectangle of the last layout in screen pixels, scales included.
  Rect screenRect() const { return mapping_.Apply(rect_); }
  const Mapping& mapping() const { return mapping_; }
  // Canvas units of this rectangle for a screen pixel.
  vec2 ScreenToLocal(vec2 pixel) const { return mapping_.Invert(pixel); }
  // The pivot in screen pixels, from the current anchored position and the parent's last layout, so
  // that it is right also between a move and the next layout.
  vec2 PivotScreenPosition() const;
  // Moves the pivot to a screen pixel by changing anchoredPosition (things that fly over the UI).
  // Does nothing for a rectangle with no parent rectangle (a canvas root).
  void SetPivotScreenPosition(vec2 pixel);

  // Layout pass only: places this rectangle in `parent` (units) mapped by `parentMapping`.
  void Lay(const Rect& parent, const Mapping& parentMapping);
  // Layout pass only: the canvas's root rectangle.
  void LayRoot(const Rect& rect, const Mapping& mapping);

 private:
  const RectTransform* ParentRect() const;
  // The point of `parent` (units) that anchoredPosition is measured from.
  vec2 AnchorReference(const Rect& parent) const;

  Rect rect_;
  Mapping mapping_;
};

}  // namespace Engine
