/*
 * Keeps the visible flag and its events in step, and applies the start state once or twice.
 */
#include "platform/UiVisibility.h"

void UiVisibility::MarkVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  (visible ? Shown : Hidden).Invoke();
}

void UiVisibility::WakeIn(bool startVisible) {
  SetVisibilityImmediate(startVisible);
  // Set after the call, since a SetVisibilityImmediate that calls NoteRequest would clear it and
  // StartIn would then do nothing.
  startPending_ = true;
}

void UiVisibility::StartIn(bool startVisible) {
  if (startPending_) SetVisibilityImmediate(startVisible);
  startPending_ = false;
}

void UiVisibility::ChangeVisibility(bool visible, bool immediate) {
  if (immediate) {
    SetVisibilityImmediate(visible);
  } else {
    SetVisibility(visible);
  }
}
