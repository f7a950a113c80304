/*
 * Runs the twinkle as an endless chain of timed steps: OnEnable hides the star and schedules the
 * first show, then showing and hiding each schedule the other after a freshly drawn wait.
 */
#include "game/levelselection/StarUIElement.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void StarUIElement::Awake() {
  if (!myUIE) myUIE = gameObject().GetComponent<UiElement>();
  if (!myUIE)
    Engine::Log::Error("StarUIElement on '" + gameObject().name + "' needs a UiElement on its object");
}

void StarUIElement::OnEnable() {
  if (myUIE) myUIE->SetVisibilityImmediate(false);
  Schedule(firstShowAfter, &StarUIElement::ShowStar);
}

void StarUIElement::ShowStar() {
  Schedule(showDurationRange, &StarUIElement::HideStar);
  if (myUIE) myUIE->SetVisibility(true);
}

void StarUIElement::HideStar() {
  if (myUIE) myUIE->SetVisibility(false);
  Schedule(hiddenDurationRange, &StarUIElement::ShowStar);
}

// Drops the pending step first, so that a call to ShowStar or HideStar from outside replaces the
// chain instead of starting a second one.
void StarUIElement::Schedule(const KeloUtilities::FloatRange& after, void (StarUIElement::*next)()) {
  StopRoutine(twinkleEnum);
  twinkleEnum = StartRoutine(After(after.GetRandomValue(), next));
}

Engine::Routine StarUIElement::After(float seconds, void (StarUIElement::*next)()) {
  co_await Engine::WaitForSeconds(seconds);  // a drawn value: no shared wait can serve it
  (this->*next)();
}
