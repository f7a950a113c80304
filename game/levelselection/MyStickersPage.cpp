/*
 * Keeps the list of the player's stickers and lays it over a fixed row of slots, entry i on slot
 * i. SetStickers opens the page and redraws every slot. Presses are timed in Update, which turns a
 * long one into a question about deleting, and SelectSlot then drops the tap that ends it. A
 * sticker finished while the menu is away waits in completed_ until the menu's Shown event colours
 * it.
 */
#include "game/levelselection/MyStickersPage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "kit/utilities/timing/Yielders.h"
#include "platform/MenuScreen.h"
#include "platform/UiScreens.h"

namespace {

void ShowAtOnce(const Engine::Ref<UiElement>& element, bool visible) {
  if (element) element->SetVisibilityImmediate(visible);
}

}  // namespace

// Each listener captures its own copy of i, so one pair of handlers serves all slots; slots
// without a button are passed over.
void MyStickersPage::Start() {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    auto* button = slots[i] ? slots[i]->gameObject().GetComponent<Engine::Button>() : nullptr;
    if (!button) continue;
    button->onPressed.AddListener(this, [this, i] { OnSlotPressed(i); });
    button->onReleased.AddListener(this, [this, i] { OnSlotReleased(i); });
  }
  if (auto* menu = gameObject().GetComponent<MenuScreen>())
    menu->Shown.AddListener(this, &MyStickersPage::OnMenuShown);
  if (GameManager* game = GameManager::Instance())
    game->OnPlayerStickerCompleted.AddListener(this, &MyStickersPage::OnPlayerStickerCompleted);
}

void MyStickersPage::OnDestroy() {
  if (auto* menu = gameObject().GetComponent<MenuScreen>())
    menu->Shown.RemoveListener(this, &MyStickersPage::OnMenuShown);
  if (GameManager* game = GameManager::Instance())
    game->OnPlayerStickerCompleted.RemoveListener(this, &MyStickersPage::OnPlayerStickerCompleted);
}

void MyStickersPage::SetStickers(const std::vector<std::string>& names) {
  Open();
  names_ = names;
  // With 12 slots and 14 names the first 12 stay and the warning reads "12 of 14". Trimming keeps
  // every index into names_ a valid index into slots.
  if (names_.size() > slots.size()) {
    Engine::Log::Warning(std::string(kTitle) + " shows " + std::to_string(slots.size()) + " of " +
                         std::to_string(names_.size()) + " stickers: delete some to see the others");
    names_.resize(slots.size());
  }
  // Goes over all slots, not just the named ones, so that those left over from a longer list are
  // hidden.
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) ShowSlot(i);
  if (emptyState) emptyState->SetActive(names_.empty());
}

// The page joins the view as its last page, once.
void MyStickersPage::Open() {
  // Without the IsOpen test each new list would widen the row and add a page again. On the first
  // call a row 4000 wide with 800 wide pages grows to 4800, and 5 pages become 6.
  if (!page || IsOpen()) return;
  page->SetActive(true);
  const auto* pageRect = page->GetComponent<Engine::RectTransform>();
  if (content && pageRect) content->sizeDelta.x += pageRect->sizeDelta.x;
  if (pagedScrollRect) pagedScrollRect->SetPagesCount(pagedScrollRect->pagesCount + 1);
}

void MyStickersPage::ShowSlot(int slotIndex) {
  LevelSlot* slot = GetSlot(slotIndex);
  if (!slot) return;
  const std::string name = StickerAt(slotIndex);
  slot->gameObject().SetActive(!name.empty());
  GameManager* game = GameManager::Instance();
  if (name.empty() || !game) return;
  slot->SetLinesThumb(game->GetStickerIcon(name + "_Lines"));
  slot->SetColorsThumb(game->GetStickerIcon(name));
  slot->Unlock(0, true);
  // Written both ways, since the slot may have shown another sticker before; set at once, so
  // redrawing the list plays no burst.
  const bool done = game->IsOnAWall(name);
  ShowAtOnce(slot->stickerColorUIE, done);
  ShowAtOnce(slot->checkmarkUIE, done);
}

LevelSlot* MyStickersPage::GetSlot(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return nullptr;
  return slots[slotIndex].get();
}

std::string MyStickersPage::StickerAt(int slotIndex) const {
  return slotIndex >= 0 && slotIndex < static_cast<int>(names_.size()) ? names_[slotIndex] : "";
}

void MyStickersPage::SelectSlot(int slotIndex) {
  // The flag is used up by the one tap that follows the long press. OnSlotReleased leaves it
  // alone, so it is still up if the release arrives before the tap.
  if (longPressed_) {
    longPressed_ = false;
    return;
  }
  GameManager* game = GameManager::Instance();
  const std::string name = StickerAt(slotIndex);
  // A sticker already on a wall is done, as the game's own completed ones are.
  if (loadingLevel_ || !game || name.empty() || game->IsOnAWall(name)) return;
  game->StartPlayerSticker(name);
  // Blocks further taps until OnMenuShown lowers it.
  loadingLevel_ = true;
}

void MyStickersPage::OnSlotPressed(int slotIndex) {
  pressedSlot_ = slotIndex;
  pressedSince_ = Engine::Time::time();
  longPressed_ = false;
}

void MyStickersPage::OnSlotReleased(int slotIndex) {
  // Only the slot pressed last counts: press 2, then 5, and letting go of 2 leaves the press on 5
  // running.
  if (pressedSlot_ == slotIndex) pressedSlot_ = -1;
}

// A finger that rests on a slot asks to delete its sticker; lifting it then chooses nothing.
void MyStickersPage::Update() {
  // Pressed at 10.0 with 0.6 to wait, the question comes in the first frame at or after 10.6, and
  // longPressed_ keeps it to once per press.
  if (pressedSlot_ < 0 || longPressed_ || Engine::Time::time() - pressedSince_ < longPressSeconds) return;
  longPressed_ = true;
  AskToDelete(pressedSlot_);
}

void MyStickersPage::AskToDelete(int slotIndex) {
  const std::string name = StickerAt(slotIndex);
  UiScreens* screens = UiScreens::Instance();
  if (name.empty() || !screens || !deletePUP) return;
  // Kept by name rather than by slot, so a new list arriving while the pop-up is open cannot
  // change which sticker is meant.
  deleting_ = name;
  if (deleteIconIMG) deleteIconIMG->sprite = GetSlot(slotIndex)->stickerColor->sprite;
  GameManager* game = GameManager::Instance();
  if (deletePUP->infoTXT)
    deletePUP->infoTXT->text =
        game && game->IsOnAWall(name) ? "It goes for good, off the wall too." : "It goes for good.";
  screens->ShowPopup(deletePUP.get());
}

void MyStickersPage::ConfirmDelete() {
  // Copied and cleared before the event goes out, so a second confirmation finds an empty name and
  // sends nothing.
  const std::string name = deleting_;
  deleting_.clear();
  if (deleteIconIMG) deleteIconIMG->sprite = nullptr;  // the pictures go with the sticker
  if (!name.empty()) OnDeleteConfirmed.Invoke(name);
}

void MyStickersPage::ShowToast(const std::string& line, float hideAfter) {
  if (toastTXT) toastTXT->text = line;
  if (!toastUIE) return;
  // Stops the earlier countdown, which would otherwise hide the new line too soon: a 3 second
  // toast replaced after 2 seconds goes at 5, not at 3.
  StopRoutine(toastEnum);
  if (!toastUIE->IsVisible()) toastUIE->SetVisibility(true);
  if (hideAfter > 0) toastEnum = StartRoutine(HideToastAfter(hideAfter));
}

Engine::Routine MyStickersPage::HideToastAfter(float seconds) {
  co_await KeloUtilities::Yielders::GetWaitForSeconds(seconds);
  if (toastUIE) toastUIE->SetVisibility(false);
}

void MyStickersPage::OnPlayerStickerCompleted(const std::string& name) {
  completed_ = name;
}

void MyStickersPage::OnMenuShown() {
  loadingLevel_ = false;
  // The name is cleared below even if no slot shows it, so a later return to the menu does not
  // replay the colouring.
  if (completed_.empty()) return;
  for (int i = 0; i < static_cast<int>(names_.size()); ++i) {
    if (names_[i] != completed_) continue;
    StopRoutine(colorEnum);
    colorEnum = StartRoutine(ColorCompleted(i));
  }
  completed_.clear();
}

// As on the game's own pages: the finished sticker colours itself in a moment after the menu is back.
Engine::Routine MyStickersPage::ColorCompleted(int slotIndex) {
  co_await KeloUtilities::Yielders::GetWaitForSeconds(1);
  // The slot is looked up after the wait, and an index without one ends the routine quietly.
  if (LevelSlot* slot = GetSlot(slotIndex)) slot->Color(0, false);
}
