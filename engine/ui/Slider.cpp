/*
 * Keeps one clamped value and mirrors it into the horizontal anchors of the fill and handle,
 * whether it comes from code or from the pointer.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares the clamped result: SetValue(1.5) on a full slider raises nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  Refresh();
}

void Slider::Refresh() {
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = value_;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = value_;
}

void Slider::OnPointerDown(const UiPointer& pointer) {
  Selectable::OnPointerDown(pointer);
  if (isPressed()) SetFromPointer(pointer.position);
}

void Slider::OnDrag(const UiPointer& pointer) {
  if (isPressed()) SetFromPointer(pointer.position);
}

void Slider::SetFromPointer(vec2 pixel) {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  const Rect area = rect ? rect->screenRect() : Rect{};
  // A track starting at pixel 100 and 200 wide, pressed at 150, gives 0.25. Zero width would
  // divide by zero.
  if (area.width > 0) SetValue((pixel.x - area.x) / area.width);
}

}  // namespace Engine
