#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr Color kPressedTint(0.82f, 0.82f, 0.82f, 1);
constexpr Color kRefusedTint(0.75f, 0.75f, 0.75f, 0.6f);

}  // namespace

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const UiPointer&) {
  Click();
}

void Button::LateUpdate() {
  auto* graphic = gameObject().GetComponent<Graphic>();
  if (!graphic) return;
  if (!IsInteractable()) {
    graphic->tint = kRefusedTint;
  } else {
    graphic->tint = isPressed() ? kPressedTint : kWhite;
  }
}

}  // namespace Engine
