/*
 * Runs a button's own click handlers, then the shared ones, if interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
  onAnyClick_.Invoke();
}

void Button::OnPointerClick(const UiPointer&) {
  Click();
}

}  // namespace Engine
