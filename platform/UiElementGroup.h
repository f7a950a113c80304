// Shows and hides a set of UI elements together, each with its own transition and delays (a banner
// and its text, a screen's buttons one after another). The elements are designer-set, or else every
// UiElement below the group's object at the time of the request. Owned by its game object; it
// animates nothing itself, and what below it is not a UiElement it leaves alone.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "platform/UiElement.h"
#include "platform/UiVisibility.h"

class UiElementGroup : public Engine::ComponentOf<UiElementGroup, UiVisibility> {
 public:
  std::vector<Engine::Ref<UiElement>> elements;  // empty: every UiElement below, found on each request
  bool startVisible = false;

  void SetVisibility(bool visible) override;
  void SetVisibilityImmediate(bool visible) override;
  // The elements a request reaches now.
  std::vector<UiElement*> Members() const;

 protected:
  void Awake() override;
  void Start() override;
};
