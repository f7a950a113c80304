#include "platform/UiVisibility.h"

void UiVisibility::MarkVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  (visible ? Shown : Hidden).Invoke();
}
