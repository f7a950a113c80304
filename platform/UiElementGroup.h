// Shows and hides a set of UI elements together, each with its own transition and delays (a banner
// and its text, a screen's buttons one after another). The elements are designer-set, or else every
// UiElement below the group's object. Owned by its game object; it animates nothing itself.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "platform/UiElement.h"
#include "platform/UiVisibility.h"

class UiElementGroup : public Engine::ComponentOf<UiElementGroup, UiVisibility> {
 public:
  std::vector<Engine::Ref<UiElement>> elements;
  bool startVisible = false;

  void SetVisibility(bool visible) override;
  void SetVisibilityImmediate(bool visible) override;

 protected:
  void Awake() override;
};
