// A scroll view: its own rectangle is the window onto a larger content rectangle (a direct child),
// which a drag moves along the allowed axes, clamped to the content's edges. The position is kept
// normalised (0 = left or bottom edge, 1 = right or top edge) and placed on the content at every
// layout. Owned by its game object; clip the content by adding a RectMask next to it. No inertia.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiPointerTarget.h"

namespace Engine {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>, public UiPointerTarget {
 public:
  Ref<RectTransform> content;  // a direct child of this object
  bool horizontal = true;
  bool vertical = true;
  Event<vec2> onValueChanged;  // the new normalised position, whenever it changes
  Event<> onBeginDrag;         // a drag on the view (or a widget inside it) started
  Event<> onEndDrag;           // that drag ended

  vec2 normalizedPosition() const { return position_; }
  // Each axis clamped to [0, 1].
  void SetNormalizedPosition(vec2 position);
  float horizontalNormalizedPosition() const { return position_.x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, position_.y}); }
  float verticalNormalizedPosition() const { return position_.y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({position_.x, value}); }
  bool isDragging() const { return dragging_; }

  // Layout pass only: moves the content to the current position inside the laid-out view.
  void PlaceContent();

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;
  void OnEndDrag(const UiPointer& pointer) override;

 protected:
  void OnDisable() override { dragging_ = false; }

 private:
  // Canvas units the content can travel along each axis (0 when it fits in the view).
  vec2 travel() const;

  vec2 position_{0, 1};  // starts at the top-left, where reading begins
  bool dragging_ = false;
};

}  // namespace Engine
