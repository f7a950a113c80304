// Fades a UI object and everything under it as one, and can take it out of pointer hits. The screens
// package fades and hides menus and elements through it. Owned by its game object; draws nothing.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;             // 0 to 1, multiplies every colour below; at 0 nothing below is drawn
  bool interactable = true;    // false: buttons and sliders below refuse presses
  bool blocksRaycasts = true;  // false: pointers pass through everything below
};

}  // namespace Engine
