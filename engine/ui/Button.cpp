#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const UiPointer&) {
  Click();
}

}  // namespace Engine
