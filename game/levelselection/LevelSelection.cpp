/*
 * Runs the menu where a sticker is chosen: it restores the slots from the saved pack states,
 * follows the paged view, and starts the level of a tapped slot. The game manager's events merely
 * record a finished sticker or an unlocked pack; the next time the menu is shown, a routine plays
 * those changes and sets the recorded index back to -1. Icons are loaded around the visible page
 * and released after the menu has faded out. Slots form one flat list, stickersPerPack to a page,
 * so slot, pack and page indexes convert by that number.
 */
#include "game/levelselection/LevelSelection.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/levelselection/MyStickersPage.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "kit/utilities/timing/Yielders.h"
#include "platform/PublisherKit.h"

namespace {

constexpr float kSoundVolume = 0.5f;

const Engine::WaitForSeconds& Wait(float seconds) {
  return KeloUtilities::Yielders::GetWaitForSeconds(seconds);
}

}  // namespace

void LevelSelection::Awake() {
  if (myMenu) {
    myMenu->Shown.AddListener(this, &LevelSelection::OnMenuShow);
    myMenu->Hidden.AddListener(this, &LevelSelection::OnMenuHidden);
  } else {
    Engine::Log::Error("LevelSelection on '" + gameObject().name +
                       "' has no myMenu: set it to its MenuScreen, or the win sequence never plays");
  }
  if (pagedScrollRect) {
    pagedScrollRect->Initialize();
  } else {
    Engine::Log::Error("LevelSelection on '" + gameObject().name +
                       "' has no pagedScrollRect: set it to the paged view of its packs");
  }
}

void LevelSelection::OnDestroy() {
  if (!myMenu) return;
  myMenu->Shown.RemoveListener(this, &LevelSelection::OnMenuShow);
  myMenu->Hidden.RemoveListener(this, &LevelSelection::OnMenuHidden);
}

void LevelSelection::Start() {
  gameManager = GameManager::Instance();
  if (!gameManager) {
    Engine::Log::Error("LevelSelection on '" + gameObject().name + "' found no GameManager in the scene");
    return;
  }
  gameManager->OnLevelCompleted.AddListener(this, &LevelSelection::OnLevelComplete);
  gameManager->OnStickerPackUnlocked.AddListener(this, &LevelSelection::OnStickerPackUnlocked);
  specialStickerIndecies = gameManager->GetSpecialStickerIndecies();
  // Page counts and slot ranges are worked out from this number, so it is read before the icons
  // are released and the saved state is applied.
  stickersPerPack = gameManager->GetStickersPerPack();
  // Listening begins before ApplySavedState moves the view, so that a page change raised by that
  // move reaches the page labels.
  if (pagedScrollRect) pagedScrollRect->OnPageChanged.AddListener(this, &LevelSelection::OnScrollPageChanged);
  if (static_cast<int>(slots.size()) < static_cast<int>(gameManager->stickersOrder.size())) {
    Engine::Log::Error("LevelSelection on '" + gameObject().name + "' has " + std::to_string(slots.size()) +
                       " slots for " + std::to_string(gameManager->stickersOrder.size()) +
                       " stickers: add a slot for every sticker, or the last ones cannot be chosen");
  }
  // The scene gives the slots no pictures: they come with their page.
  for (int page = 0; page < PagesCount(); ++page) ReleasePageIcons(page);
  ApplySavedState();
  started_ = true;
  // A menu shown before this point got no icons, because OnMenuShow and OnScrollPageChanged skip
  // them while started_ is false; they are loaded now.
  if (myMenu && myMenu->IsVisible() && pagedScrollRect) ShowIconsAround(pagedScrollRect->curPageIndex);
}

LevelSlot* LevelSelection::GetSlot(int slotIndex) const {
  // An index out of range gives null, and so does an empty entry in the list, so callers test the
  // result before using it.
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return nullptr;
  return slots[slotIndex].get();
}

void LevelSelection::MarkSpecialSlots() {
  for (size_t s = 0; s < specialStickerIndecies.size(); ++s) {
    // `s` numbers the special stickers and the list holds their slots: with {4, 9}, slot 9 is
    // special sticker 1. Availability is kept under `s`, not under the slot index.
    LevelSlot* slot = GetSlot(specialStickerIndecies[s]);
    if (!slot) continue;
    slot->SetAsSpecial(static_cast<int>(s));
    if (gameManager->GetSpecialStickerAvailability(static_cast<int>(s)) == 1)
      slot->RevealSpecialSticker(true);
  }
}

// Opens on the last unlocked pack: the page before the first locked sticker, or the last page.
void LevelSelection::ApplySavedState() {
  // Done before the loop, which returns at the first locked sticker and would leave later special
  // slots unmarked.
  MarkSpecialSlots();
  const int slotCount = static_cast<int>(slots.size());
  int base = 0;
  int pageToShow = 0;
  const std::vector<GameManager::PackState>& packs = PackStates().packs;
  for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
    int j = 0;
    for (; j < static_cast<int>(packs[i].state.size()) && base + j < slotCount; ++j) {
      LevelSlot* slot = GetSlot(base + j);
      // 0 is locked, 1 is unlocked but not coloured, 2 is coloured. The first 0 ends the
      // restoring, and the slots from there on stay as the scene has them.
      const int state = packs[i].state[j];
      if (state == 0) {
        if (pagedScrollRect) pagedScrollRect->GoToPage(pageToShow, true);
        return;
      }
      if (!slot) continue;
      slot->Unlock(0, true);
      if (state == 2) slot->Color(0, true);
    }
    // Reached when the pack held no locked sticker. With states {2,2}, {1,1}, {0,0} the third pack
    // stops the loop while this is still 1, so the second page opens.
    pageToShow = i;
    base += j;
  }
  if (pagedScrollRect) pagedScrollRect->GoToPage(pageToShow, true);
}

void LevelSelection::OnScrollPageChanged(int pageIndex) {
  // Pages count from 0 but are shown from 1: page 0 reads "Stickers Pack #1". With 3 packs, page 3
  // is the first to take the player's own title.
  const std::string number = std::to_string(pageIndex + 1);
  if (curPageNumberTXT) curPageNumberTXT->text = number;
  // The pages past the packs are the player's own (MyStickersPage).
  const bool ownPage = gameManager && pageIndex >= gameManager->GetPacksCount();
  if (curStickerPackTXT)
    curStickerPackTXT->text = ownPage ? MyStickersPage::kTitle : "Stickers Pack #" + number;
  if (started_ && myMenu && myMenu->IsVisible()) ShowIconsAround(pageIndex);
}

// The menu comes back on this page after the level: its icons are read while the level ends.
void LevelSelection::OnLevelComplete(int stickerIndex) {
  // Just recorded here; the slot keeps its old look until OnMenuShow starts the sequence, so that
  // the player sees it change.
  newlyCompletedStickerIndex = stickerIndex;
  if (pagedScrollRect) LoadPageIcons(pagedScrollRect->curPageIndex, false);
}

void LevelSelection::OnStickerPackUnlocked(int packIndex) {
  newlyUnlockedStickerPackIndex = packIndex;
}

void LevelSelection::OnMenuShow() {
  loadingLevel = false;
  // A release still waiting from the last hide would otherwise take the icons away from the menu
  // now on show.
  StopRoutine(releaseIconsEnum);
  if (started_ && pagedScrollRect) ShowIconsAround(pagedScrollRect->curPageIndex);
  if (newlyCompletedStickerIndex < 0 && newlyUnlockedStickerPackIndex < 0) return;
  // Two sequences must not run side by side. A step cut short has not yet reset its index, so the
  // new routine plays that step again from its start.
  StopRoutine(sequenceEnum);
  sequenceEnum = StartRoutine(StickerColoredAndPackUnlockedAnimation());
}

Engine::Routine LevelSelection::StickerColoredAndPackUnlockedAnimation() {
  if (!gameManager) co_return;
  // Input stays off through both steps: they wait several times, and a tap in between could start
  // a level or turn the page under the animation.
  gameManager->DisableTouchAndBack();
  if (newlyCompletedStickerIndex >= 0) co_await ColorNewlyCompletedSticker();
  if (newlyUnlockedStickerPackIndex >= 0) co_await UnlockNewPack();
  gameManager->EnableTouchAndBack();
}

// The finished sticker colours itself in; when that completes an older pack, the view goes back to
// the last unlocked one.
Engine::Routine LevelSelection::ColorNewlyCompletedSticker() {
  co_await Wait(1);
  if (LevelSlot* slot = GetSlot(newlyCompletedStickerIndex)) slot->Color(0, false);
  PlayOneOf(levelCompletedACs);
  co_await Wait(0.2f);
  // With a new pack pending the view is left alone, since UnlockNewPack scrolls to that pack
  // itself.
  if (newlyUnlockedStickerPackIndex < 0) {
    const int current = gameManager->GetLastPlayedStickerPackIndex();
    // Unlocking past the last pack counts one pack more than there are pages.
    const int lastUnlocked =
        std::min(gameManager->GetLastUnlockedPackIndex(), gameManager->GetPacksCount() - 1);
    // Say pack 1 was replayed while pack 3 is the last unlocked: the view moves to 3 if all of
    // pack 1 is coloured, and otherwise stays so that the player can go on there. With 5 packs, an
    // unlocked index of 5 has been cut to 4 above.
    if (current != lastUnlocked && IsPackComplete(current)) {
      co_await Wait(0.35f);
      if (pagedScrollRect) pagedScrollRect->GoToPage(lastUnlocked);
    }
  }
  // Cleared last, which marks the step as played; OnMenuShow would otherwise repeat it.
  newlyCompletedStickerIndex = -1;
}

// Scrolls to the new pack and opens its locks one after another.
Engine::Routine LevelSelection::UnlockNewPack() {
  co_await Wait(1);
  // Held in a local so that the scroll and the unlocking, which are separated by waits, work on
  // the same pack.
  const int pack = newlyUnlockedStickerPackIndex;
  if (pagedScrollRect) pagedScrollRect->GoToPage(pack);
  co_await Wait(0.75f);
  PlayOneOf(packUnlockedACs);
  // The second condition ends a short last pack: with 9 per pack and 24 slots, pack 2 covers slots
  // 18 to 23 instead of 18 to 26.
  for (int i = 0; i < stickersPerPack && pack * stickersPerPack + i < static_cast<int>(slots.size()); ++i) {
    if (LevelSlot* slot = GetSlot(pack * stickersPerPack + i)) slot->Unlock(0, false);
    co_await Wait(0.1f);
  }
  co_await Wait(0.5f);
  newlyUnlockedStickerPackIndex = -1;
}

bool LevelSelection::IsPackComplete(int packIndex) const {
  const std::vector<int>& states = gameManager->GetStickerPackStates(packIndex).state;
  // all_of is true for an empty list, so a pack without stickers has to be ruled out separately.
  return !states.empty() && std::all_of(states.begin(), states.end(), [](int state) { return state == 2; });
}

void LevelSelection::PlayOneOf(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) const {
  if (clips.empty()) return;
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("LevelSelection '" + gameObject().name + "'"))
    sfx->PlayRandomClip(clips, kSoundVolume, 1);
}

void LevelSelection::SelectLevelSlot(int slotIndex) {
  // After a level has been started, further taps do nothing until OnMenuShow clears the flag.
  if (loadingLevel || !gameManager || slotIndex < 0) return;
  // With 9 per pack, slot 20 is pack 2, position 2.
  const int pack = slotIndex / stickersPerPack;
  const std::vector<int>& states = gameManager->GetStickerPackStates(pack).state;
  const int position = slotIndex - pack * stickersPerPack;
  // A locked sticker (0) and one already coloured (2) do not start; a slot past the pack's states
  // is refused too.
  if (position >= static_cast<int>(states.size()) || states[position] != 1) return;
  const LevelSlot* slot = GetSlot(slotIndex);
  if (slot && slot->IsSpecial() &&
      gameManager->GetSpecialStickerAvailability(slot->GetSpecialStickerIndex()) == 0)
    return WatchVideoFor(slotIndex);
  StartSticker(slotIndex);
}

void LevelSelection::StartSticker(int slotIndex) {
  gameManager->StartLevel(slotIndex);
  loadingLevel = true;
}

// Touches and the back action wait for the video; only a watched one opens the sticker.
void LevelSelection::WatchVideoFor(int slotIndex) {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    Engine::Log::Error("Special sticker " + std::to_string(slotIndex + 1) +
                       " needs a rewarded video, but the scene has no OrvoAdsManager: add one");
    return;
  }
  gameManager->DisableTouchAndBack();
  // The callbacks may run after this component is gone, so they hold a Ref and test it instead of
  // using a bare `this`.
  const Engine::Ref<LevelSelection> self(this);
  const auto release = [self] {
    if (self && self->gameManager) self->gameManager->EnableTouchAndBack();
  };
  // The reward callback opens the sticker and leaves input alone; `release`, passed as both of the
  // following callbacks, is what turns touches and the back action on again.
  ads->AttemptToDisplayRewardedVideo(
      [self, slotIndex] {
        if (self) self->OnSpecialStickerRewarded(slotIndex);
      },
      release, release, -1);
}

void LevelSelection::OnSpecialStickerRewarded(int slotIndex) {
  LevelSlot* slot = GetSlot(slotIndex);
  if (!gameManager || !slot) return;
  // Recorded before the level starts, so that SelectLevelSlot finds 1 from now on and asks for no
  // second video.
  gameManager->SetSpecialStickerAvailability(slot->GetSpecialStickerIndex(), 1);
  slot->RevealSpecialSticker(false);
  // Goes straight to the start, because SelectLevelSlot already checked the slot's state before
  // the video.
  StartSticker(slotIndex);
  PublisherKit::Current().LogEvent("special_sticker_rewarded", {{"level", slotIndex}});
}

void LevelSelection::NextPage() {
  if (pagedScrollRect) pagedScrollRect->GoToNextPage();
}

void LevelSelection::PreviousPage() {
  if (pagedScrollRect) pagedScrollRect->GoToPreviousPage();
}

// Slots are counted in packs of the designer's stickersPerPack, as everywhere else.
void LevelSelection::AdminUnlockAllLevels(const GameManager::StickerPacksState& packStates,
                                          const std::vector<int>& specialStickers) {
  for (size_t i = 0; i < packStates.packs.size(); ++i) {
    const std::vector<int>& states = packStates.packs[i].state;
    for (size_t j = 0; j < states.size(); ++j) {
      LevelSlot* slot = GetSlot(static_cast<int>(i) * stickersPerPack + static_cast<int>(j));
      if (!slot) continue;
      // Slots whose state is 0 or 2 keep their present look.
      if (states[j] == 1) slot->Unlock(0, true);
      const int special = slot->GetSpecialStickerIndex();
      // The list comes from the caller and may be shorter than the number of special slots, hence
      // the bounds test before indexing.
      if (slot->IsSpecial() && special >= 0 && special < static_cast<int>(specialStickers.size()) &&
          specialStickers[special] == 1)
        slot->RevealSpecialSticker(true);
    }
  }
}

int LevelSelection::PagesCount() const {
  // Rounds up so that a partly filled last page counts: 20 slots at 9 per page give 28 / 9 = 3. A
  // pack size of 0 gives no pages instead of a division by zero.
  return stickersPerPack > 0 ? (static_cast<int>(slots.size()) + stickersPerPack - 1) / stickersPerPack : 0;
}

void LevelSelection::ShowIconsAround(int pageIndex) {
  for (int page = 0; page < PagesCount(); ++page) {
    // With iconPagesAround at 1 and page 3 showing, page 3 loads at once, pages 2 and 4 are
    // requested ahead of a swipe, and the rest are released.
    const int distance = std::abs(page - pageIndex);
    if (distance == 0) {
      LoadPageIcons(page, true);
    } else if (distance <= iconPagesAround) {
      LoadPageIcons(page, false);
    } else {
      ReleasePageIcons(page);
    }
  }
}

void LevelSelection::LoadPageIcons(int pageIndex, bool now) {
  // gameManager is empty until Start has found it, so the scene's instance serves as a fallback.
  GameManager* game = gameManager ? gameManager.get() : GameManager::Instance();
  if (!game) return;
  // Cuts a short last page: 20 slots at 9 per page leave 18 and 19 for page 2. A page past the
  // packs begins beyond the end, so the loop does not run.
  const int end = std::min((pageIndex + 1) * stickersPerPack, static_cast<int>(slots.size()));
  for (int i = pageIndex * stickersPerPack; i < end; ++i) {
    const LevelSlot* slot = GetSlot(i);
    // A slot beyond the sticker order has no sticker to take an icon name from.
    if (!slot || i >= static_cast<int>(game->stickersOrder.size())) continue;
    const std::string icon = GameManager::StickerIconName(game->stickersOrder[i]);
    for (const auto& [image, texture] :
         {std::pair{slot->stickerLine, icon + "_Lines"}, std::pair{slot->stickerColor, icon}}) {
      if (now) {
        icons_.LoadNow(image, texture);
      } else {
        icons_.Request(image, texture);
      }
    }
  }
}

void LevelSelection::ReleasePageIcons(int pageIndex) {
  // Must cover the same slots as LoadPageIcons, or some icons would stay loaded. It also runs for
  // pages with nothing loaded, as from Start, so Release has to accept an image without an icon.
  const int end = std::min((pageIndex + 1) * stickersPerPack, static_cast<int>(slots.size()));
  for (int i = pageIndex * stickersPerPack; i < end; ++i) {
    if (const LevelSlot* slot = GetSlot(i)) {
      icons_.Release(slot->stickerLine);
      icons_.Release(slot->stickerColor);
    }
  }
}

void LevelSelection::OnMenuHidden() {
  // Hiding again restarts the wait, so that an earlier, shorter one cannot release the icons in
  // the middle of the new fade.
  StopRoutine(releaseIconsEnum);
  releaseIconsEnum = StartRoutine(ReleaseIconsOnceHidden());
}

// While a level plays, the menu's icons are let go, once its fade has taken them off the screen.
Engine::Routine LevelSelection::ReleaseIconsOnceHidden() {
  // Counted in real time, so a changed time scale does not stretch it: a delay of 0.2 and a fade
  // of 0.3 wait 0.5 seconds.
  co_await Engine::WaitForSecondsRealtime{myMenu->HideDelay + myMenu->hideTransition.duration};
  // The menu may have come back during the wait; its icons are then in use and stay.
  if (myMenu && myMenu->IsVisible()) co_return;
  for (int page = 0; page < PagesCount(); ++page) ReleasePageIcons(page);
}
