#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const UiPointer&) {
  pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const UiPointer&) {
  pressed_ = false;
}

}  // namespace Engine
