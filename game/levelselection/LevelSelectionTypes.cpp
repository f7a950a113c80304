/*
 * Describes four components to the type registry as chains of name and member pointer pairs, so
 * that each can be filled in and its buttons wired by name. LevelSelection and MyStickersPage also
 * list methods; the slot and the star have fields only. State that the code works out at run time
 * is not listed. The names are plain strings beside the pointers, so renaming a member in code
 * leaves its registered name as it was.
 */
#include "game/levelselection/LevelSelectionTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/levelselection/LevelSelection.h"
#include "game/levelselection/LevelSlot.h"
#include "game/levelselection/MyStickersPage.h"
#include "game/levelselection/StarUIElement.h"

void RegisterLevelSelectionTypes(Engine::TypeRegistry& types) {
  // isSpecial, specialStickerIndex and playedColoringAnimation stay out: SetAsSpecial and Color
  // set them while the screen runs.
  types.Component<LevelSlot>("LevelSlot")
      .Field("slotBG", &LevelSlot::slotBG)
      .Field("checkmarkIMG", &LevelSlot::checkmarkIMG)
      .Field("stickerLine", &LevelSlot::stickerLine)
      .Field("stickerColor", &LevelSlot::stickerColor)
      .Field("stickerColorUIE", &LevelSlot::stickerColorUIE)
      .Field("lockUIE", &LevelSlot::lockUIE)
      .Field("specialStickerUIE", &LevelSlot::specialStickerUIE)
      .Field("specialStickerStarsUIE", &LevelSlot::specialStickerStarsUIE)
      .Field("coloredAnimationUIE", &LevelSlot::coloredAnimationUIE)
      .Field("checkmarkUIE", &LevelSlot::checkmarkUIE)
      .Field("specialStickerBG", &LevelSlot::specialStickerBG)
      .Field("specialStickerCheckmark", &LevelSlot::specialStickerCheckmark);
  // myUIE may stay unset, as Awake then takes the UiElement on the star's own object.
  types.Component<StarUIElement>("StarUIElement")
      .Field("firstShowAfter", &StarUIElement::firstShowAfter)
      .Field("showDurationRange", &StarUIElement::showDurationRange)
      .Field("hiddenDurationRange", &StarUIElement::hiddenDurationRange)
      .Field("myUIE", &StarUIElement::myUIE);
  // stickersPerPack and specialStickerIndecies are copies made at run time, and iconPagesAround
  // keeps the value the class gives it, so none of them is listed.
  types.Component<LevelSelection>("LevelSelection")
      .Field("slots", &LevelSelection::slots)
      .Field("myMenu", &LevelSelection::myMenu)
      .Field("pagedScrollRect", &LevelSelection::pagedScrollRect)
      .Field("curStickerPackTXT", &LevelSelection::curStickerPackTXT)
      .Field("curPageNumberTXT", &LevelSelection::curPageNumberTXT)
      .Field("levelCompletedACs", &LevelSelection::levelCompletedACs)
      .Field("packUnlockedACs", &LevelSelection::packUnlockedACs)
      .Method("SelectLevelSlot", &LevelSelection::SelectLevelSlot)
      .Method("NextPage", &LevelSelection::NextPage)
      .Method("PreviousPage", &LevelSelection::PreviousPage);
  // Only the tap and the pop-up's confirmation are bound by name; press and release are hooked up
  // in Start, where each listener gets its slot's index.
  types.Component<MyStickersPage>("MyStickersPage")
      .Field("page", &MyStickersPage::page)
      .Field("pagedScrollRect", &MyStickersPage::pagedScrollRect)
      .Field("content", &MyStickersPage::content)
      .Field("slots", &MyStickersPage::slots)
      .Field("emptyState", &MyStickersPage::emptyState)
      .Field("deletePUP", &MyStickersPage::deletePUP)
      .Field("deleteIconIMG", &MyStickersPage::deleteIconIMG)
      .Field("toastUIE", &MyStickersPage::toastUIE)
      .Field("toastTXT", &MyStickersPage::toastTXT)
      .Field("longPressSeconds", &MyStickersPage::longPressSeconds)
      .Method("SelectSlot", &MyStickersPage::SelectSlot)
      .Method("ConfirmDelete", &MyStickersPage::ConfirmDelete);
}
