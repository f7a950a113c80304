// A twinkling star on a special slot: it shows and hides its own UI element at random intervals for as
// long as it is enabled. Owned by its UI object; it animates nothing but that one element.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/easing/FloatRange.h"
#include "platform/UiElement.h"

class StarUIElement : public Engine::ComponentOf<StarUIElement> {
 public:
  // Seconds of game time, drawn anew for every wait.
  KeloUtilities::FloatRange firstShowAfter{0.5f, 6};
  KeloUtilities::FloatRange showDurationRange{1, 2};
  KeloUtilities::FloatRange hiddenDurationRange{1, 2};
  Engine::Ref<UiElement> myUIE;  // the element on the same object when not set

  void ShowStar();
  void HideStar();

 protected:
  void Awake() override;
  // Hides the star at once and starts the cycle again; disabling stops it.
  void OnEnable() override;

 private:
  void Schedule(const KeloUtilities::FloatRange& after, void (StarUIElement::*next)());
  Engine::Routine After(float seconds, void (StarUIElement::*next)());

  Engine::RoutineHandle twinkleEnum;
};
