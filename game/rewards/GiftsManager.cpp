/*
 * Counts finished levels towards a gift, saves that count and the gift's index, and leads the
 * player through the gift box and gifted item screens. RefreshGiftAvailable has to find an item
 * before IncreaseProgress counts anything. The level that fills the bar moves giftIndex on, while
 * curGiftType and curGiftItemIndex still name the earned gift. The screens and their events read
 * those two, so a refresh belongs after the screens have closed, not between earning and claiming.
 * Both screens switch the same preview camera through ObjectToUIManager, so the order of closing
 * and opening matters.
 */
#include "game/rewards/GiftsManager.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/customization/CustomizationManager.h"
#include "game/flow/StoredKeys.h"
#include "game/flow/StoredRead.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

namespace {

constexpr float kScreenSoundVolume = 0.5f;

Engine::KeyValueStore& Store() {
  return Engine::KeyValueStore::Current();
}

void SetBackEnabled(bool on) {
  if (UiScreens* screens = UiScreens::Instance()) screens->SetBackEnabled(on);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void PlayOneOf(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
  if (clips.empty()) return;
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("GiftsManager"))
    sfx->PlayRandomClip(clips, kScreenSoundVolume, 1);
}

// A saved counter outside 0 to StoredRead::kMaxCount is damage: it counts from the nearest bound, with
// a warning (rewritten at the next level).
int ReadCount(const std::string& key) {
  return StoredRead::Int(key, 0, 0, StoredRead::kMaxCount);
}

}  // namespace

// The counters are read from the store once, here; afterwards the members lead and the store is
// only written.
void GiftsManager::Awake() {
  if (instance && instance.get() != this) return;  // a second manager stays inert
  instance = this;
  giftPassedLevels = ReadCount(StoredKeys::GiftPassedLevels);
  giftIndex = ReadCount(StoredKeys::GiftIndex);
  const bool valid =
      !levelsToUnlockGifts.empty() &&
      std::all_of(levelsToUnlockGifts.begin(), levelsToUnlockGifts.end(), [](int n) { return n >= 1; });
  // One entry below 1 discards the whole list, because GetGiftProgress and IncreaseProgress divide
  // by these numbers.
  if (!valid) {
    Engine::Log::Error(
        "GiftsManager's levelsToUnlockGifts needs at least one entry, each 1 or more: "
        "every gift needs 1 level until the scene sets them");
    levelsToUnlockGifts = {1};
  }
}

void GiftsManager::Start() {
  if (instance.get() != this) return;
  objectToUIManager = ObjectToUIManager::Instance;
  if (!objectToUIManager) {
    Engine::Log::Error(
        "GiftsManager found no ObjectToUIManager: the gift screens show no 3D models; add the "
        "preview camera's ObjectToUIManager to the scene");
  }
}

// With {2, 3, 5}, giftIndex 1 needs 3 levels and giftIndex 7 is held at the last entry, 5. The
// index is raised to 0 before the cast, since a negative int would turn into a huge size_t and
// pick the last entry.
int GiftsManager::levelsToUnlockGift() const {
  if (levelsToUnlockGifts.empty()) return 1;
  const size_t last = levelsToUnlockGifts.size() - 1;
  return levelsToUnlockGifts[std::min(static_cast<size_t>(std::max(giftIndex, 0)), last)];
}

// The pet is the starting choice and an odd giftIndex replaces it: premium pens first, then normal
// ones. When no pen of either type is left to buy, the odd gift stays a pet.
bool GiftsManager::RefreshGiftAvailable() {
  const CustomizationManager* customization = CustomizationManager::Instance();
  if (!customization) {
    Engine::Log::Error(
        "GiftsManager found no CustomizationManager: no gift is offered; add one to the scene");
    giftAvailable = false;
    return false;
  }
  curGiftType = GiftType::Pet;
  curGiftItemIndex = customization->GetFirstLockedPetIndex();
  if (giftIndex % 2 == 1) {
    if (customization->IsThereUnpurchasedPen(CustomizationManager::kPremiumPen)) {
      curGiftType = GiftType::PremiumPen;
      curGiftItemIndex = customization->GetFirstLockedPen(CustomizationManager::kPremiumPen);
    } else if (customization->IsThereUnpurchasedPen(CustomizationManager::kNormalPen)) {
      curGiftType = GiftType::NormalPen;
      curGiftItemIndex = customization->GetFirstLockedPen(CustomizationManager::kNormalPen);
    }
  }
  // An item index of -1 means that nothing is locked any more, and IncreaseProgress then stops
  // counting.
  giftAvailable = curGiftItemIndex != -1;
  return giftAvailable;
}

float GiftsManager::GetGiftProgress() const {
  return static_cast<float>(giftPassedLevels) / static_cast<float>(levelsToUnlockGift());
}

// With 3 levels needed and 2 passed, this level makes 3 of 3: the gift is earned, the stored count
// returns to 0 and the result is 1. With 1 passed it stores 2 and returns about 0.67.
float GiftsManager::IncreaseProgress(bool& isGiftUnlocked) {
  isGiftUnlocked = false;
  if (!giftAvailable) return 0;
  // Both numbers are taken before the gift is completed, because that resets the count and moves
  // giftIndex on, which changes what levelsToUnlockGift returns.
  const int passed = giftPassedLevels;
  const int need = levelsToUnlockGift();
  giftPassedLevels = passed + 1;
  if (giftPassedLevels >= need) {
    isGiftUnlocked = true;
    // Listeners run before the reset, so GetGiftIndex still gives them the earned gift's own
    // index.
    OnGiftProgressCompleted.Invoke(curGiftItemIndex);
    giftPassedLevels = 0;
    ++giftIndex;
    Store().SetInt(StoredKeys::GiftPassedLevels, 0);
    Store().SetInt(StoredKeys::GiftIndex, giftIndex);
  }
  Store().SetInt(StoredKeys::GiftPassedLevels, giftPassedLevels);
  return static_cast<float>(passed + 1) / static_cast<float>(need);
}

void GiftsManager::OpenGiftboxScreen() {
  SetBackEnabled(false);
  // Both ways of opening the box switch this button off, so each new box has to switch it on
  // again.
  if (giftOpenBTN) giftOpenBTN->interactable = true;
  if (objectToUIManager) objectToUIManager->EnableCamera();
  SetActive(giftboxDispaly3D, true);
  // giftIndex has already moved on to the next gift: the earned one is giftIndex - 1.
  const bool isFree = giftIndex - 1 < freeGiftboxesCount;
  // With freeGiftboxesCount at 1, the first gift is index 0 and free, while the second is index 1
  // and shows the video elements.
  SetActive(freeGiftboxElementsHolder, isFree);
  SetActive(rvGiftboxElementsHolder, !isFree);
  if (giftboxUIEG) {
    giftboxUIEG->SetVisibility(true);
  } else {
    Engine::Log::Error(
        "GiftsManager has no giftboxUIEG: the earned gift cannot be shown; set the gift box screen");
  }
  PlayOneOf(giftboxCompletedClips);
}

void GiftsManager::CloseGiftboxScreen(bool immediate) {
  SetBackEnabled(true);
  if (objectToUIManager) objectToUIManager->DisableCamera();
  SetActive(giftboxDispaly3D, false);
  if (!giftboxUIEG) return;
  if (immediate) {
    giftboxUIEG->SetVisibilityImmediate(false);
  } else {
    giftboxUIEG->SetVisibility(false);
  }
}

// The button goes off first so that a second tap cannot claim the same gift again; it stays off
// until the next box opens.
void GiftsManager::OpenGiftForFree() {
  if (giftOpenBTN) giftOpenBTN->interactable = false;
  ClaimGift();
  PublisherKit::Current().LogEvent("opened_giftbox_free", {{"giftbox", giftIndex - 1}});
}

void GiftsManager::OpenGiftWithVideo() {
  if (giftOpenBTN) giftOpenBTN->interactable = false;
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    Engine::Log::Error("No rewarded video for the gift box: the scene has no OrvoAdsManager");
    if (giftOpenBTN) giftOpenBTN->interactable = true;
    return;
  }
  // The video's callbacks can arrive after this component is gone, so they hold a Ref and test it
  // instead of capturing a bare this.
  Engine::Ref<GiftsManager> self(this);
  const auto giveButtonBack = [self] {
    if (self && self->giftOpenBTN) self->giftOpenBTN->interactable = true;
  };
  ads->AttemptToDisplayRewardedVideo(
      [self] {
        if (!self) return;
        self->ClaimGift();
        PublisherKit::Current().LogEvent("opened_giftbox_rewarded", {{"giftbox", self->giftIndex - 1}});
      },
      giveButtonBack, giveButtonBack, -1);
}

// Declining raises no OnGiftOpened, and since giftIndex moved on when the gift was earned, the
// next levels count towards the following gift.
void GiftsManager::LoseGift() {
  CloseGiftboxScreen(false);
  OnGiftScreensClosed.Invoke();
}

// The box has to close before the item screen opens: closing disables the preview camera and
// opening enables it, so the other order would leave the model without its camera.
void GiftsManager::ClaimGift() {
  OnGiftOpened.Invoke(curGiftItemIndex);
  CloseGiftboxScreen(true);
  OpenGiftedItemScreen();
}

void GiftsManager::OpenGiftedItemScreen() {
  const bool pet = curGiftType == GiftType::Pet;
  const std::string index = std::to_string(curGiftItemIndex);
  // Item 3 loads "Pets/Pet_3", "PenSkins/Pen_Premium_3" or "PenSkins/Pen_3", so the asset names
  // have to follow the item indexes.
  const std::string model = pet                                   ? "Pets/Pet_" + index
                            : curGiftType == GiftType::PremiumPen ? "PenSkins/Pen_Premium_" + index
                                                                  : "PenSkins/Pen_" + index;
  SetActive(pet ? petDispaly3D : penDispaly3D, true);
  // A model left from an earlier gift is destroyed first, so two never stand in the display
  // together.
  if (curSpawnedItem) scene().Destroy(curSpawnedItem.get());
  const Engine::Ref<Engine::GameObject>& holder = pet ? petDispaly3DPetHolder : penDispaly3DPenHolder;
  if (const auto item = Engine::AssetDatabase::Current().Load<Engine::Template>(model)) {
    curSpawnedItem = holder ? item->Instantiate(holder->transform()) : item->Instantiate(scene());
  }
  if (giftTitleIMG) giftTitleIMG->sprite = pet ? petTitleSprite : penTitleSprite;
  if (objectToUIManager) objectToUIManager->EnableCamera();
  if (giftedItemUIEG) {
    giftedItemUIEG->SetVisibility(true);
  } else {
    Engine::Log::Error("GiftsManager has no giftedItemUIEG: the gifted item cannot be shown; set the screen");
  }
  PlayOneOf(giftboxOpenedClips);
}

// OnGiftUsed comes before the closing, so listeners learn of the choice before OnGiftScreensClosed
// tells them that the screens are done.
void GiftsManager::UseGift() {
  OnGiftUsed.Invoke(curGiftItemIndex);
  CloseGiftedItemScreen();
}

// Both displays are switched off whatever the gift type, so closing does not depend on
// curGiftType. The closed event comes last, when the model is gone and the screen has been told to
// hide.
void GiftsManager::CloseGiftedItemScreen() {
  if (objectToUIManager) objectToUIManager->DisableCamera();
  SetActive(petDispaly3D, false);
  SetActive(penDispaly3D, false);
  if (curSpawnedItem) scene().Destroy(curSpawnedItem.get());
  curSpawnedItem = nullptr;
  if (giftedItemUIEG) giftedItemUIEG->SetVisibility(false);
  OnGiftScreensClosed.Invoke();
}
