/*
 * Accepts or refuses a press once, at pointer down, and announces a release only for an accepted
 * one; the tint is worked out afresh each frame from the same check.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr Color kPressedTint(0.82f, 0.82f, 0.82f, 1);
constexpr float kRefusedWashOut = 0.7f;

}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the widget's own object, so a group beside it counts too; a disabled group is passed
  // over.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const UiPointer&) {
  pressed_ = IsInteractable();
  if (pressed_) onPressed.Invoke();
}

void Selectable::OnPointerUp(const UiPointer&) {
  // A refused press, or one dropped by OnDisable, ends without an event.
  if (!pressed_) return;
  pressed_ = false;
  onReleased.Invoke();
}

void Selectable::LateUpdate() {
  Graphic* graphic = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
  if (!graphic) return;
  const bool refused = !IsInteractable();
  graphic->washOut = refused ? kRefusedWashOut : 0;
  graphic->tint = !refused && pressed_ ? kPressedTint : kWhite;
}

}  // namespace Engine
