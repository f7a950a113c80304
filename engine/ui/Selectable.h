// Base of the widgets a player can operate (buttons, sliders): the `interactable` switch, which
// canvas groups above can also turn off. A refused widget still catches the pointer (it is over the
// UI) but does nothing. Owned by its game object.
#pragma once

#include "engine/core/Event.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiPointerTarget.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public UiPointerTarget {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // darkened while pressed, washed out while refused; none: the graphic here
  Event<> onPressed;           // an accepted press began (hold-to-act controls)
  Event<> onReleased;          // an accepted press ended, wherever the pointer is

  // Interactable, enabled, and no canvas group above turns it off.
  bool IsInteractable() const;
  // True between an accepted press and its end.
  bool isPressed() const { return pressed_; }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer) override;

 protected:
  void OnDisable() override { pressed_ = false; }
  // Tints the target graphic for the current state, every frame after the updates.
  void LateUpdate() override;

 private:
  bool pressed_ = false;
};

}  // namespace Engine
