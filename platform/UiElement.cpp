/*
 * Shows and hides a UI element by animating its alpha, scale and position around the rest values
 * recorded in Awake. A request marks the target state first, then a routine plays the transition
 * through Apply, and Settle writes the exact end state. Requests made before Awake are kept as the
 * starting state. The settled_ flag tells whether a change is still under way, and a new change
 * stops the running routine first.
 */
#include "platform/UiElement.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/UiSoundPlayer.h"

using Engine::vec2;

// Each curve runs from 0 at t = 0 to 1 at t = 1. At t = 0.5 EaseOut gives 0.75, and EaseOutBack
// about 1.09: it overshoots before coming back.
float UiElement::Ease(UiEase curve, float t) {
  constexpr float kBack = 1.70158f;
  const float u = t - 1;
  switch (curve) {
    case UiEase::Linear:
      return t;
    case UiEase::EaseIn:
      return t * t;
    case UiEase::EaseOut:
      return 1 - u * u;
    case UiEase::EaseOutBack:
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
  }
  return t;
}

Engine::CanvasGroup& UiElement::group() {
  if (auto* own = gameObject().GetComponent<Engine::CanvasGroup>()) return *own;
  return *gameObject().AddComponent<Engine::CanvasGroup>();
}

void UiElement::Awake() {
  // Recorded before WakeIn can change anything; taken in mid-transition, a displaced position
  // would become the resting place.
  if (auto* rect = gameObject().GetComponent<Engine::RectTransform>()) restPosition_ = rect->anchoredPosition;
  restScale_ = transform().localScale;
  awoken_ = true;
  WakeIn(startVisible);
}

void UiElement::Start() {
  StartIn(startVisible);
}

void UiElement::OnDisable() {
  // A transition cut short by disabling ends where it was going.
  if (!settled_) Settle(IsVisible());
}

void UiElement::SetVisibility(bool visible) {
  NoteRequest();
  if (!awoken_) return SetVisibilityImmediate(visible);
  // A repeated request is dropped once the element has settled; during a transition it goes on and
  // starts the transition afresh.
  if (visible == IsVisible() && settled_) return;
  StopRoutine(transitionEnum_);
  BeginChange(visible);
  // A disabled element plays no transition, so it jumps to the end state.
  if (!isActiveAndEnabled()) return Settle(visible);
  transitionEnum_ = StartRoutine(Transition(visible));
}

void UiElement::BeginChange(bool visible) {
  MarkVisible(visible);
  // A hiding element stops taking taps at once; a showing one starts when it begins to appear. Its
  // buttons keep their look while it leaves (refused, they would wash out as they go).
  if (!visible) group().blocksRaycasts = false;
  settled_ = false;
}

void UiElement::SetVisibilityImmediate(bool visible) {
  NoteRequest();
  if (!awoken_) {
    // Asked before it woke (while its scene was being built): it wakes in that state.
    startVisible = visible;
    return MarkVisible(visible);
  }
  // Stopped first, or a running transition would overwrite the settled state on its next frame.
  StopRoutine(transitionEnum_);
  MarkVisible(visible);
  Settle(visible);
}

Engine::Routine UiElement::Transition(bool show) {
  const float delay = show ? ShowDelay : HideDelay;
  if (delay > 0) co_await Engine::WaitForSecondsRealtime{delay};
  const UiTransition& transition = show ? showTransition : hideTransition;
  if (show) {
    group().blocksRaycasts = group().interactable = true;
    UiSoundPlayer::Play(showSound, showVolume);
  }
  // Taken after the delay, so that the wait does not use up the duration.
  const float start = Engine::Time::unscaledTime();
  while (transition.duration > 0) {
    const float t = std::min((Engine::Time::unscaledTime() - start) / transition.duration, 1.0f);
    // The last step is left to Settle, which sets exact values; a duration of 0 skips the loop and
    // goes straight there.
    if (t >= 1) break;
    const float eased = Ease(transition.curve, t);
    // Hiding runs the curve backwards: with EaseOut at t = 0.5 presence is 0.25.
    Apply(show ? eased : 1 - eased, transition);
    co_await Engine::NextFrame{};
  }
  Settle(show);
  if (!show || hideAfter <= 0) co_return;
  co_await Engine::WaitForSecondsRealtime{hideAfter};
  // Transition does not mark the element hidden or stop its taps, so this must come first. The
  // nested call then returns at the !show test and sets no second timer.
  BeginChange(false);
  co_await Transition(false);
}

void UiElement::Apply(float presence, const UiTransition& transition) {
  // Clamped because an overshooting curve passes 1. Without a fade the element is fully opaque
  // until presence reaches 0.
  group().alpha = transition.fade ? std::clamp(presence, 0.0f, 1.0f) : (presence > 0 ? 1.0f : 0.0f);
  // Overshoot above 1 is kept for the bounce, but a negative size would mirror the element.
  const float size = transition.scale ? std::max(presence, 0.0f) : 1.0f;
  transform().localScale = Engine::vec3(restScale_.x * size, restScale_.y * size, restScale_.z);
  if (auto* rect = gameObject().GetComponent<Engine::RectTransform>(); rect && transition.slide) {
    // Presence 1 is the rest position and 0 the full offset; at 0.25 three quarters of the offset
    // remain.
    rect->anchoredPosition = restPosition_ + transition.slideOffset * (1 - presence);
  }
}

void UiElement::Settle(bool visible) {
  settled_ = true;
  Engine::CanvasGroup& own = group();
  own.alpha = visible ? 1.0f : 0.0f;
  own.blocksRaycasts = own.interactable = visible;
  transform().localScale = restScale_;
  // Either transition may have moved the element, so both count. One that does not slide keeps
  // whatever position it has been given since.
  const bool slides = showTransition.slide || hideTransition.slide;
  if (auto* rect = gameObject().GetComponent<Engine::RectTransform>(); rect && slides) {
    rect->anchoredPosition = restPosition_;
  }
}
