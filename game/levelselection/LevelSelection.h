// The level selection menu: the sticker packs as pages of a paged scroll view, one LevelSlot per
// sticker (slot index = sticker index). It shows the saved progress, plays the colouring and pack
// unlock sequence after a win, and starts the sticker a player taps, special ones after a rewarded
// video. Its slots' icons are read only around the page on screen, while the menu shows. Owned by its
// menu's object; the progress belongs to GameManager, which alone changes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/levelselection/LevelSlot.h"
#include "kit/utilities/loading/OnDemandSprites.h"
#include "kit/utilities/paging/PagedScrollRect.h"
#include "platform/MenuScreen.h"

class LevelSelection : public Engine::ComponentOf<LevelSelection> {
 public:
  std::vector<Engine::Ref<LevelSlot>> slots;  // index = sticker index
  Engine::Ref<MenuScreen> myMenu;
  Engine::Ref<KeloUtilities::PagedScrollRect> pagedScrollRect;  // one page per pack
  Engine::Ref<Engine::Text> curStickerPackTXT;
  Engine::Ref<Engine::Text> curPageNumberTXT;
  std::vector<std::shared_ptr<Engine::AudioClip>> levelCompletedACs;  // one plays as a sticker colours in
  std::vector<std::shared_ptr<Engine::AudioClip>> packUnlockedACs;    // one plays as a pack's locks open

  Engine::Ref<GameManager> gameManager;
  int stickersPerPack = 12;                 // copied from the controller
  std::vector<int> specialStickerIndecies;  // copied: entry s is the sticker index of special sticker s
  int newlyCompletedStickerIndex = -1;      // -1: none
  int newlyUnlockedStickerPackIndex = -1;   // -1: none
  bool loadingLevel = false;                // a level was asked for; taps wait for the menu to come back
  // Pages either side of the one on screen whose icons are loaded ahead, so that a swipe finds them
  // there; the others' icons are let go. 0: the page on screen only.
  int iconPagesAround = 1;

  // A slot's button: starts its sticker if it is playable, a special one after its video.
  void SelectLevelSlot(int slotIndex);
  void NextPage();
  void PreviousPage();
  // After the controller has set every sticker to at least 1 and every special sticker to available.
  void AdminUnlockAllLevels(const GameManager::StickerPacksState& packStates,
                            const std::vector<int>& specialStickers);
  // None for an index without a slot.
  LevelSlot* GetSlot(int slotIndex) const;

  void OnMenuShow();
  void OnMenuHidden();
  void OnLevelComplete(int stickerIndex);
  void OnStickerPackUnlocked(int packIndex);
  void OnScrollPageChanged(int pageIndex);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const GameManager::StickerPacksState& PackStates() const { return gameManager->GetAllStickerPacksStates(); }
  void ApplySavedState();
  void MarkSpecialSlots();
  bool IsPackComplete(int packIndex) const;
  void PlayOneOf(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) const;
  void WatchVideoFor(int slotIndex);
  void OnSpecialStickerRewarded(int slotIndex);
  void StartSticker(int slotIndex);
  Engine::Routine StickerColoredAndPackUnlockedAnimation();
  Engine::Routine ColorNewlyCompletedSticker();
  Engine::Routine UnlockNewPack();
  int PagesCount() const;
  // The page on screen at once, its neighbours over the next frames, the rest let go.
  void ShowIconsAround(int pageIndex);
  void LoadPageIcons(int pageIndex, bool now);
  void ReleasePageIcons(int pageIndex);
  Engine::Routine ReleaseIconsOnceHidden();

  Engine::RoutineHandle sequenceEnum;
  Engine::RoutineHandle releaseIconsEnum;
  KeloUtilities::OnDemandSprites icons_;
  bool started_ = false;  // the saved state is on the slots
};
