// A horizontal value from 0 to 1 shown as a fill bar and a handle, set by code (a progress bar) or by
// pressing and dragging along it when interactable. Owned by its game object; it moves the anchors of
// its fill and handle rectangles and nothing else.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public ComponentOf<Slider, Selectable> {
 public:
  Ref<RectTransform> fillRect;    // stretched from the left to the value; optional
  Ref<RectTransform> handleRect;  // centred on the value; optional
  Event<float> onValueChanged;    // the new value, raised when it changes

  float value() const { return value_; }
  // Clamped to [0, 1]; raises onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;

 protected:
  void Awake() override { Refresh(); }

 private:
  void Refresh();
  void SetFromPointer(vec2 pixel);

  float value_ = 0;
};

}  // namespace Engine
