/*
 * Turns each change of a slot into showing or hiding its UI elements and swapping its sprites.
 * References that are not set are skipped, so a slot may lack some parts. The animated path of
 * Color leaves a flag that OnDisable reads to put the burst away.
 */
#include "game/levelselection/LevelSlot.h"

namespace {

void Show(const Engine::Ref<UiElement>& element, bool visible, bool immediate) {
  if (element) element->ChangeVisibility(visible, immediate);
}

}  // namespace

void LevelSlot::SetAsSpecial(int specialIndex) {
  isSpecial = true;
  Show(specialStickerUIE, true, true);
  Show(specialStickerStarsUIE, true, true);
  if (slotBG && specialStickerBG) slotBG->sprite = specialStickerBG;
  if (checkmarkIMG && specialStickerCheckmark) checkmarkIMG->sprite = specialStickerCheckmark;
  specialStickerIndex = specialIndex;
}

void LevelSlot::RevealSpecialSticker(bool immediate) {
  Show(specialStickerUIE, false, immediate);
}

void LevelSlot::Unlock(float unlockAfter, bool immediate) {
  // The delay is written before the hide that uses it; an immediate unlock leaves it untouched.
  if (!immediate && lockUIE) lockUIE->HideDelay = unlockAfter;
  Show(lockUIE, false, immediate);
}

void LevelSlot::Color(float showAfter, bool immediate) {
  if (immediate) {
    Show(stickerColorUIE, true, true);
    Show(checkmarkUIE, true, true);
    return;
  }
  // Only the picture's delay is set: Color(2, false) gives it 2 seconds, while the burst and the
  // checkmark keep the delays they already have.
  if (stickerColorUIE) stickerColorUIE->ShowDelay = showAfter;
  Show(stickerColorUIE, true, false);
  // Hidden first, so that a burst or checkmark already on screen plays again.
  Show(coloredAnimationUIE, false, true);
  Show(coloredAnimationUIE, true, false);
  Show(checkmarkUIE, false, true);
  Show(checkmarkUIE, true, false);
  playedColoringAnimation = true;
}

void LevelSlot::Complete() {
  if (lockUIE && lockUIE->IsVisible()) lockUIE->SetVisibilityImmediate(false);
  Show(stickerColorUIE, false, false);
}

void LevelSlot::SetLinesThumb(std::shared_ptr<Engine::Sprite> linesThumb) {
  if (stickerLine) stickerLine->sprite = std::move(linesThumb);
}

void LevelSlot::SetColorsThumb(std::shared_ptr<Engine::Sprite> colorsThumb) {
  if (stickerColor) stickerColor->sprite = std::move(colorsThumb);
}

// Does nothing unless Color ran animated since the last disable, as its immediate path never
// raises the flag.
void LevelSlot::OnDisable() {
  if (!playedColoringAnimation) return;
  Show(coloredAnimationUIE, false, true);
  playedColoringAnimation = false;
}
