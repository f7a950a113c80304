// An animated piece of UI (a button, a banner, a whole menu): shown and hidden with its own transition
// (fade, scale, slide, each on or off, with a curve and a duration) after its own delay. It drives the
// canvas group, scale and position of its object and nothing else; the times are real seconds, so the
// UI still moves while the game's clock is paused by an ad.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "platform/UiVisibility.h"

namespace Engine {
class CanvasGroup;
}

enum class UiEase { Linear, EaseIn, EaseOut, EaseOutBack };

struct UiTransition {
  bool fade = true;
  bool scale = false;
  bool slide = false;
  Engine::vec2 slideOffset{0, -200};  // canvas units from the resting place, where it comes from or goes to
  float duration = 0.25f;             // seconds; 0: at once
  UiEase curve = UiEase::EaseOut;
};

class UiElement : public Engine::ComponentOf<UiElement, UiVisibility> {
 public:
  float ShowDelay = 0;  // seconds between a show request and the start of its animation
  float HideDelay = 0;  // the same for hiding
  bool startVisible = true;
  // Pops in with a short overshoot and leaves with a quick fade.
  UiTransition showTransition{true, true, false, {0, -200}, 0.3f, UiEase::EaseOutBack};
  UiTransition hideTransition{true, false, false, {0, -200}, 0.15f, UiEase::EaseIn};
  // Played through the UI sound player as the show animation starts (after ShowDelay); none: quiet.
  std::shared_ptr<Engine::AudioClip> showSound;
  float showVolume = 1;  // 0 to 1
  // Seconds it stays once shown before it hides by itself (a passing word of praise); 0: until asked.
  float hideAfter = 0;

  void SetVisibility(bool visible) override;
  void SetVisibilityImmediate(bool visible) override;
  // The eased value of a curve at t in [0, 1].
  static float Ease(UiEase curve, float t);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  Engine::Routine Transition(bool show);
  // Marks the change and stops taps at once when hiding; the transition settles the rest.
  void BeginChange(bool visible);
  // Puts the object at a presence from 0 (hidden) to 1 (shown) along a transition.
  void Apply(float presence, const UiTransition& transition);
  void Settle(bool visible);
  Engine::CanvasGroup& group();

  Engine::RoutineHandle transitionEnum_;
  Engine::vec2 restPosition_{0};
  Engine::vec3 restScale_{1};
  bool settled_ = true;
  bool awoken_ = false;
};
