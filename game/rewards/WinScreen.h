// The menu that opens when a sticker is finished: the sticker's number and its coins, the gift bar
// advancing by one level (handing over to the gift screens when it fills), and the multiplied-reward
// offer counting down from x5 while its fill drains. A scene component under the win menu; it adds
// only the multiplied coins (the game controller pays the base reward) and never starts a level.
#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/MenuScreen.h"
#include "platform/UiElement.h"

class GameManager;
class GiftsManager;

class WinScreen : public Engine::ComponentOf<WinScreen> {
 public:
  static constexpr const char* kMultipliedRewardColor = "#FF7D00";  // the added coins in the reward text

  int maxMultipliedReward = 5;  // the multiplier when the offer starts; it counts down once a second
  Engine::Ref<MenuScreen> myMenu;
  Engine::Ref<Engine::Text> stickerTitleTXT;
  Engine::Ref<Engine::Text> rewardTXT;
  Engine::Ref<UiElement> multiRewardButtonUIE;
  Engine::Ref<UiElement> nextButtonUIE;
  Engine::Ref<Engine::Button> multiRewardBTN;
  Engine::Ref<Engine::Button> skipRewardBTN;
  Engine::Ref<Engine::Button> nextBTN;
  Engine::Ref<Engine::Image> giftFillerIMG;
  Engine::Ref<Engine::Text> giftFillerTXT;
  Engine::Ref<Engine::Text> giftDescriptionTXT;
  Engine::Ref<Engine::Image> multiRewardProgres;  // drains from 1 to 0 over the countdown
  Engine::Ref<Engine::Text> multiRewardNumber;    // "x" and the current multiplier

  // Shows the screen for a finished level: `levelNumber` is the sticker number, `reward` its coins.
  void Display(int levelNumber, int reward);
  // The next button: leaves the screen through the game controller.
  void NextSticker();
  // The multiplied-reward button: asks for a rewarded video.
  void ClaimMultipliedRewards();
  void OnMultiRewardVideoWatched();
  void OnMultiRewardVideoHidden();
  void OnMultiRewardVideoFailed();
  // The gift screens closed: the offer shows and counts down after a second.
  void OnGiftScreensClosed();
  void OnMenuShow();
  void OnMenuHide();

  int CurrentMultiplier() const { return curMultipliedReward; }
  bool ReceivedMultipliedReward() const { return receivedMultipliedReward; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void ShowGiftProgress(bool& isGiftUnlocked);
  void ShowPercentage(float fraction);
  // The multiplied-reward and decline buttons accept presses, or refuse them.
  void SetOfferButtonsInteractable(bool on);
  void StartMultiplier(float delay);
  void ShowNextInsteadOfOffer();
  Engine::Routine GiftProgressIncreasing(float start, float end, bool completed);
  Engine::Routine MultipliedRewardButton(float delay);

  bool initialized = false;
  Engine::Ref<GameManager> gameManager;
  Engine::Ref<GiftsManager> giftsManager;
  int curLevelNumber = 0;
  int curLevelReward = 0;
  bool receivedMultipliedReward = false;
  int curMultipliedReward = 0;
  std::string percentageText;  // reused for every frame of the bar's fill
  Engine::RoutineHandle giftProgressIncreasingEnum;
  Engine::RoutineHandle multipliedRewardButtonEnum;
};
