#include "platform/UiElementGroup.h"

#include "engine/scene/GameObject.h"

void UiElementGroup::Awake() {
  WakeIn(startVisible);
}

void UiElementGroup::Start() {
  StartIn(startVisible);
}

std::vector<UiElement*> UiElementGroup::Members() const {
  // Found at each request, so that elements built below the group after it woke belong to it.
  if (elements.empty()) return gameObject().GetComponentsInChildren<UiElement>(true);
  std::vector<UiElement*> members;
  for (const auto& element : elements) {
    if (element) members.push_back(element.get());
  }
  return members;
}

void UiElementGroup::SetVisibility(bool visible) {
  NoteRequest();
  MarkVisible(visible);
  for (UiElement* element : Members()) element->SetVisibility(visible);
}

void UiElementGroup::SetVisibilityImmediate(bool visible) {
  NoteRequest();
  MarkVisible(visible);
  for (UiElement* element : Members()) element->SetVisibilityImmediate(visible);
}
