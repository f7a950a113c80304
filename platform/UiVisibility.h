// The one visibility base of the UI screens package (menus, pop-ups, elements and element groups): a
// readable IsVisible flag and the Shown and Hidden events, raised when a show or hide is asked for.
// Owned by its game object; it must not reach other screens (UiScreens coordinates them).
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class UiScreens;

class UiVisibility : public Engine::Component {
 public:
  Engine::Event<> Shown;   // raised when it is shown (at the request; the animation may follow)
  Engine::Event<> Hidden;  // raised when it is hidden (at the request)

  bool IsVisible() const { return visible_; }
  // Shows or hides with the element's own animation and delay.
  virtual void SetVisibility(bool visible) = 0;
  // Shows or hides at once, without delay or animation.
  virtual void SetVisibilityImmediate(bool visible) = 0;
  // One of the two above: at once when `immediate`, else animated.
  void ChangeVisibility(bool visible, bool immediate);

 protected:
  friend class UiScreens;
  // Sets the flag; raises Shown or Hidden when it changes.
  void MarkVisible(bool visible);
  // The start state, put in when the component wakes (WakeIn, from Awake) and again before its first
  // frame (StartIn, from Start) unless something showed or hid it in between: code that adds the
  // component outside a construction scope wakes it at once, before it can set the state (or, for a
  // group, build the elements below it).
  void WakeIn(bool startVisible);
  void StartIn(bool startVisible);
  // Every show or hide request calls this first: the start state no longer applies.
  void NoteRequest() { startPending_ = false; }

 private:
  bool visible_ = false;
  bool startPending_ = false;
};
