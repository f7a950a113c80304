/*
 * Computes where a UI rectangle sits and how its units map to pixels. Lay derives both from the
 * parent's results, so parents must be laid out before their children. The pivot methods combine
 * the parent's last layout with the current anchoredPosition, so a move shows in them at once,
 * while rect_ and mapping_ wait for the next pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

void RectTransform::Place(vec2 anchor, vec2 size, vec2 position, vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = position;
  pivot = pivotPoint;
}

void RectTransform::Stretch(vec2 low, vec2 high) {
  anchorMin = low;
  anchorMax = high;
  sizeDelta = vec2(0);
  anchoredPosition = vec2(0);
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const vec2 low = parent.min() + anchorMin * parent.size();
  const vec2 span = (anchorMax - anchorMin) * parent.size();
  const vec2 size = span + sizeDelta;
  // Stretched across a parent 1080 wide with a sizeDelta of -40 and a centred pivot, the size is
  // 1040 and the corner lies at 540 - 520 = 20.
  const vec2 corner = low + span * pivot + anchoredPosition - size * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

vec2 RectTransform::AnchorReference(const Rect& parent) const {
  return parent.min() + anchorMin * parent.size() + (anchorMax - anchorMin) * parent.size() * pivot;
}

const RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

vec2 RectTransform::PivotScreenPosition() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return mapping_.Apply(rect_.min() + rect_.size() * pivot);
  return parent->mapping().Apply(AnchorReference(parent->rect()) + anchoredPosition);
}

void RectTransform::SetPivotScreenPosition(vec2 pixel) {
  const RectTransform* parent = ParentRect();
  if (!parent) return;
  anchoredPosition = parent->mapping().Invert(pixel) - AnchorReference(parent->rect());
}

void RectTransform::Lay(const Rect& parent, const Mapping& parentMapping) {
  rect_ = RectIn(parent);
  const vec2 pivotPoint = rect_.min() + rect_.size() * pivot;
  // The object's own scale acts about the pivot and carries down to the children.
  const vec2 scale = vec2(transform().localScale);
  mapping_.scale = parentMapping.scale * scale;
  // Chosen so that the pivot lands on the same pixel whatever the local scale. Under an identity
  // parent, a pivot at 100 and a scale of 2 give an offset of -100: 100 stays at 100 and 150 goes
  // to 200.
  mapping_.offset = parentMapping.Apply(pivotPoint) - mapping_.scale * pivotPoint;
}

void RectTransform::LayRoot(const Rect& rect, const Mapping& mapping) {
  rect_ = rect;
  mapping_ = mapping;
}

}  // namespace Engine
