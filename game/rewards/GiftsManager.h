// The gift bar's bookkeeping and its two screens: every completed level counts towards the current
// gift (pets on even gifts, pens on odd ones); an earned gift is opened on the gift box screen (free
// for the first ones, then by rewarded video) and shown on the gifted item screen as a 3D model. The
// scene singleton; it owns the model it spawns for the gifted item screen and grants nothing itself:
// the customisation state acts on its events.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/utilities/helpers/ObjectToUIManager.h"
#include "platform/UiElementGroup.h"

class GiftsManager : public Engine::ComponentOf<GiftsManager> {
 public:
  enum class GiftType { Pet = 0, NormalPen = 1, PremiumPen = 2 };

  // Designer-set fields.
  std::vector<int> levelsToUnlockGifts;  // per gift index; the last entry holds for every later gift
  int freeGiftboxesCount = 1;            // the first gifts, by index, open without a video
  Engine::Ref<UiElementGroup> giftboxUIEG;
  Engine::Ref<Engine::Button> giftOpenBTN;
  Engine::Ref<UiElementGroup> giftedItemUIEG;
  Engine::Ref<Engine::GameObject> freeGiftboxElementsHolder;  // exactly one of the two holders is active
  Engine::Ref<Engine::GameObject> rvGiftboxElementsHolder;
  Engine::Ref<Engine::Image> giftTitleIMG;
  std::shared_ptr<Engine::Sprite> petTitleSprite;
  std::shared_ptr<Engine::Sprite> penTitleSprite;
  Engine::Ref<Engine::GameObject> giftboxDispaly3D;
  Engine::Ref<Engine::GameObject> petDispaly3D;
  Engine::Ref<Engine::GameObject> petDispaly3DPetHolder;
  Engine::Ref<Engine::GameObject> penDispaly3D;
  Engine::Ref<Engine::GameObject> penDispaly3DPenHolder;
  std::vector<std::shared_ptr<Engine::AudioClip>> giftboxCompletedClips;
  std::vector<std::shared_ptr<Engine::AudioClip>> giftboxOpenedClips;

  // Each carries the gift's item index (a pet, or a pen within its type).
  Engine::IntEvent OnGiftProgressCompleted;  // the bar filled: the gift is earned
  Engine::IntEvent OnGiftOpened;             // the gift box was opened: grant the item
  Engine::IntEvent OnGiftUsed;               // the player chose to use the item at once
  Engine::Event<> OnGiftScreensClosed;       // declined, or the gifted item screen was left

  static GiftsManager* Instance() { return instance.get(); }

  // Levels the current gift needs.
  int levelsToUnlockGift() const;
  // Recomputes the current gift's type and item; true when there is one to earn.
  bool RefreshGiftAvailable();
  // Levels counted towards the current gift over the levels it needs, 0 to 1.
  float GetGiftProgress() const;
  // Counts one completed level and returns the new fraction (exactly 1 when this level earns the
  // gift, which sets isGiftUnlocked). Counts nothing and returns 0 while no gift is available.
  float IncreaseProgress(bool& isGiftUnlocked);
  int GetRemainingLevelsCount() const { return levelsToUnlockGift() - giftPassedLevels; }
  int GetCurGiftItemIndex() const { return curGiftItemIndex; }
  GiftType GetCurGiftType() const { return curGiftType; }
  int GetGiftIndex() const { return giftIndex; }
  int GetGiftPassedLevels() const { return giftPassedLevels; }

  // The gift screens, in their order: box (open free or by video, or decline), then the gifted item.
  void OpenGiftboxScreen();
  void CloseGiftboxScreen(bool immediate);
  void OpenGiftForFree();
  void OpenGiftWithVideo();
  void LoseGift();
  void ClaimGift();
  void OpenGiftedItemScreen();
  void UseGift();
  void CloseGiftedItemScreen();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline Engine::Ref<GiftsManager> instance;

  Engine::Ref<ObjectToUIManager> objectToUIManager;
  int giftPassedLevels = 0;
  int giftIndex = 0;
  GiftType curGiftType = GiftType::Pet;
  int curGiftItemIndex = -1;
  bool giftAvailable = false;
  Engine::Ref<Engine::GameObject> curSpawnedItem;
};
