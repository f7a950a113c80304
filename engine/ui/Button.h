// A widget that runs its action when tapped: pressed and released over it without dragging. A button
// that is not interactable still catches the tap (it is over the UI) but runs nothing. Owned by its
// game object; it tints its graphic while pressed or refused and never changes the layout.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public ComponentOf<Button, Selectable> {
 public:
  Event<> onClick;  // raised at the start of the frame in which the tap ends

  // Raised after any button's onClick (the UI's tap sound listens here).
  static Event<>& OnAnyClick() { return onAnyClick_; }

  // Runs the action as a tap would (when interactable).
  void Click();

  void OnPointerClick(const UiPointer& pointer) override;

 private:
  static inline Event<> onAnyClick_;
};

}  // namespace Engine
