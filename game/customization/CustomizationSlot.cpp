/*
 * Changes a slot's pictures and video tag, with both pictures going through one helper that skips
 * an unset image.
 */
#include "game/customization/CustomizationSlot.h"

namespace {

void Put(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!image) return;
  if (!sprite) {
    image->sprite = nullptr;  // a hidden picture holds no texture
    image->gameObject().SetActive(false);
    return;
  }
  // The sprite is set before the object is activated, so the picture never appears with its former
  // content.
  image->sprite = sprite;
  if (!image->gameObject().activeSelf()) image->gameObject().SetActive(true);
}

}  // namespace

void CustomizationSlot::ChangeBackground(const std::shared_ptr<Engine::Sprite>& newBackground) {
  Put(background.get(), newBackground);
}

void CustomizationSlot::ChangeForeground(const std::shared_ptr<Engine::Sprite>& newForeground) {
  Put(foreground.get(), newForeground);
}

void CustomizationSlot::ChangeVideoTagVisibility(bool visible) {
  if (videoTag) videoTag->SetActive(visible);
}

// Checks the object's own active flag, so a picture hidden by other code also counts as none.
const Engine::Sprite* CustomizationSlot::Foreground() const {
  return foreground && foreground->gameObject().activeSelf() ? foreground->sprite.get() : nullptr;
}
