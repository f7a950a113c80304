#include "platform/UiElementGroup.h"

#include "engine/scene/GameObject.h"

void UiElementGroup::Awake() {
  if (elements.empty()) {
    for (UiElement* element : gameObject().GetComponentsInChildren<UiElement>(true))
      elements.emplace_back(element);
  }
  SetVisibilityImmediate(startVisible);
}

void UiElementGroup::SetVisibility(bool visible) {
  MarkVisible(visible);
  for (const auto& element : elements) {
    if (element) element->SetVisibility(visible);
  }
}

void UiElementGroup::SetVisibilityImmediate(bool visible) {
  MarkVisible(visible);
  for (const auto& element : elements) {
    if (element) element->SetVisibilityImmediate(visible);
  }
}
