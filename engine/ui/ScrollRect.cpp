/*
 * Turns drags into a normalised position, and that position into a place for the content. Dragging
 * only changes the stored position, through the same clamping setter that code uses; the content
 * rectangle itself moves when PlaceContent runs in the layout pass.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ScrollRect::SetNormalizedPosition(vec2 position) {
  const vec2 clamped = glm::clamp(position, vec2(0), vec2(1));
  // Compared after clamping, so a drag pushing against an edge raises no event.
  if (clamped == position_) return;
  position_ = clamped;
  onValueChanged.Invoke(position_);
}

vec2 ScrollRect::travel() const {
  const auto* view = gameObject().GetComponent<RectTransform>();
  const RectTransform* inside = content.get();
  if (!view || !inside) return vec2(0);
  return glm::max(inside->RectIn(view->rect()).size() - view->rect().size(), vec2(0));
}

void ScrollRect::PlaceContent() {
  const auto* view = gameObject().GetComponent<RectTransform>();
  RectTransform* inside = content.get();
  if (!view || !inside) return;
  const Rect viewRect = view->rect();
  const Rect now = inside->RectIn(viewRect);
  // With the view's left edge at 0, 300 units of travel and position 0.5, the content's left edge
  // belongs at -150.
  const vec2 wanted = viewRect.min() - position_ * travel();
  // Shifts by the remaining gap, so anchors and pivot need no solving.
  inside->anchoredPosition += wanted - now.min();
}

void ScrollRect::OnBeginDrag(const UiPointer&) {
  dragging_ = true;
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const UiPointer& pointer) {
  const auto* view = gameObject().GetComponent<RectTransform>();
  const vec2 span = travel();
  if (!view) return;
  const vec2 units = pointer.delta / view->mapping().scale;
  vec2 next = position_;
  // Dragging the content right shows more of its left side: the position falls.
  if (horizontal && span.x > 0) next.x -= units.x / span.x;
  if (vertical && span.y > 0) next.y -= units.y / span.y;
  SetNormalizedPosition(next);
}

void ScrollRect::OnEndDrag(const UiPointer&) {
  dragging_ = false;
  onEndDrag.Invoke();
}

}  // namespace Engine
