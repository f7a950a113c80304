// The level selection's last page, "My stickers": the stickers the player made from their own
// pictures, one LevelSlot each, playable like the game's own, a friendly word when there are none, a
// long press that asks (in its pop-up) whether to delete one, and the toast that tells how an import
// goes. It only shows and asks: the list comes from SetStickers and a confirmed deletion goes out
// through OnDeleteConfirmed to whoever keeps the files. Owned by the level selection's menu object; its
// page stays hidden until the first SetStickers, so a build that imports nothing never shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelselection/LevelSlot.h"
#include "kit/utilities/paging/PagedScrollRect.h"
#include "platform/PopupScreen.h"
#include "platform/UiElement.h"

class MyStickersPage : public Engine::ComponentOf<MyStickersPage> {
 public:
  static constexpr const char* kTitle = "My stickers";

  Engine::Ref<Engine::GameObject> page;                         // under the scroll view's content
  Engine::Ref<KeloUtilities::PagedScrollRect> pagedScrollRect;  // gains the page when it opens
  Engine::Ref<Engine::RectTransform> content;                   // the pages' row, widened by one page
  std::vector<Engine::Ref<LevelSlot>> slots;                    // in import order
  Engine::Ref<Engine::GameObject> emptyState;                   // shown while there is no sticker
  Engine::Ref<PopupScreen> deletePUP;
  Engine::Ref<Engine::Image> deleteIconIMG;  // the sticker the pop-up asks about
  Engine::Ref<UiElement> toastUIE;
  Engine::Ref<Engine::Text> toastTXT;
  float longPressSeconds = 0.6f;  // game time a finger rests on a slot before deletion is offered

  Engine::Event<const std::string&> OnDeleteConfirmed;  // the sticker's name; the pop-up has closed

  // Shows the page (the first time) with these stickers, in order; names past the slots are left out
  // with a warning.
  void SetStickers(const std::vector<std::string>& names);
  bool IsOpen() const { return page && page->activeSelf(); }
  // The page's index among the view's pages; -1 while it is hidden.
  int PageIndex() const { return IsOpen() && pagedScrollRect ? pagedScrollRect->pagesCount - 1 : -1; }
  // A slot's tap: plays its sticker unless it is done (on a wall) or the tap ended a long press.
  void SelectSlot(int slotIndex);
  // The pop-up's delete button.
  void ConfirmDelete();
  // `line` on the toast; it goes `hideAfter` seconds of game time later, or stays while 0.
  void ShowToast(const std::string& line, float hideAfter);
  // None for an index without a slot.
  LevelSlot* GetSlot(int slotIndex) const;
  // The sticker on a slot; empty for an empty slot.
  std::string StickerAt(int slotIndex) const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Open();
  void ShowSlot(int slotIndex);
  void OnSlotPressed(int slotIndex);
  void OnSlotReleased(int slotIndex);
  void AskToDelete(int slotIndex);
  void OnMenuShown();
  void OnPlayerStickerCompleted(const std::string& name);
  Engine::Routine HideToastAfter(float seconds);
  Engine::Routine ColorCompleted(int slotIndex);

  std::vector<std::string> names_;
  int pressedSlot_ = -1;      // the slot a finger rests on
  float pressedSince_ = 0;    // game time of that press
  bool longPressed_ = false;  // the press became a long one: its tap is not a choice
  std::string deleting_;      // the sticker the pop-up asks about
  std::string completed_;     // played to its end while the menu was away
  bool loadingLevel_ = false;
  Engine::RoutineHandle toastEnum;
  Engine::RoutineHandle colorEnum;
};
