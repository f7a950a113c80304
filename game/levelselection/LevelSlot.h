// One sticker's slot on the level selection screen: its line drawing, the coloured picture and the
// checkmark once completed, the lock, and for a special sticker the overlay and stars until its video
// is watched. Owned by its UI object; LevelSelection decides every change, the slot only shows it.
// It never reads or writes progress.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "platform/UiElement.h"

class LevelSlot : public Engine::ComponentOf<LevelSlot> {
 public:
  Engine::Ref<Engine::Image> slotBG;
  Engine::Ref<Engine::Image> checkmarkIMG;
  Engine::Ref<Engine::Image> stickerLine;   // the line drawing, always shown
  Engine::Ref<Engine::Image> stickerColor;  // the coloured picture over it
  Engine::Ref<UiElement> stickerColorUIE;
  Engine::Ref<UiElement> lockUIE;
  Engine::Ref<UiElement> specialStickerUIE;       // the overlay of a special sticker not yet available
  Engine::Ref<UiElement> specialStickerStarsUIE;  // the stars decorating a special slot
  Engine::Ref<UiElement> coloredAnimationUIE;     // the burst as the sticker gets coloured
  Engine::Ref<UiElement> checkmarkUIE;
  std::shared_ptr<Engine::Sprite> specialStickerBG;
  std::shared_ptr<Engine::Sprite> specialStickerCheckmark;

  bool playedColoringAnimation = false;
  bool isSpecial = false;
  int specialStickerIndex = -1;

  // Shows the overlay and the stars at once and puts on the special background and checkmark.
  void SetAsSpecial(int specialIndex);
  void RevealSpecialSticker(bool immediate = false);
  // Takes the lock away, at once or animated after `unlockAfter` seconds.
  void Unlock(float unlockAfter = 0, bool immediate = false);
  // Shows the coloured picture and the checkmark, at once or animated (with the burst) after
  // `showAfter` seconds.
  void Color(float showAfter = 0, bool immediate = false);
  void Complete();
  void SetLinesThumb(std::shared_ptr<Engine::Sprite> linesThumb);
  void SetColorsThumb(std::shared_ptr<Engine::Sprite> colorsThumb);
  bool IsSpecial() const { return isSpecial; }
  int GetSpecialStickerIndex() const { return specialStickerIndex; }

 protected:
  // The burst must not replay when the screen comes back.
  void OnDisable() override;
};
