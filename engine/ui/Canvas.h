// The root of one UI tree drawn over the 3D scene. Lays its tree out in canvas units of a reference
// size (1080×1920) scaled uniformly to fit the screen, the short side filling it, and keeps the laid-out
// list of graphics for drawing and pointer hits. Owned by its game object; it handles no input itself
// (UiEventSystem does) and never changes the tree it walks.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/OverlayBatch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Graphic;
class RectTransform;
class Transform;

class Canvas : public ComponentOf<Canvas>, public OverlaySource {
 public:
  // Held safely: a node may be read after its graphic was destroyed at the end of a frame.
  struct Node {
    Ref<Graphic> graphic;
    Rect screen;      // the graphic's rectangle in pixels
    Rect clip;        // screen pixels the graphic may cover
    float alpha = 1;  // product of the canvas groups above it
    bool hittable = true;
  };

  vec2 referenceResolution{1080, 1920};
  int sortingOrder = 0;  // canvases with a higher order draw above and take pointers first

  // Canvas units to pixels for the current screen size.
  float scaleFactor() const;
  // The canvas's size in canvas units: at least the reference size along both axes.
  vec2 size() const { return vec2(screenSize()) / scaleFactor(); }
  // The canvas's rectangle in pixels (the whole screen).
  Rect pixelRect() const;
  RectTransform& rectTransform();

  // Lays out every active rectangle below the canvas for the current screen size.
  void Layout();
  // Lays the tree out again (after the frame's updates) and adds every graphic's quads.
  void BuildOverlay(OverlayBatch& batch) override;
  int overlayOrder() const override { return sortingOrder; }
  // The graphics of the last layout, in drawing order.
  const std::vector<Node>& nodes() const { return nodes_; }
  // The topmost hittable graphic under a screen pixel at the last layout, or none.
  const Node* Raycast(vec2 pixel) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Inherited {
    Rect clip;
    float alpha = 1;
    bool hittable = true;
  };
  static vec2 screenSize();
  void LayChildren(const Transform& parent, const RectTransform& parentRect, Inherited inherited);

  std::vector<Node> nodes_;
};

}  // namespace Engine
