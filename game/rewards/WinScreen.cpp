/*
 * Fills the win menu for a finished sticker and runs its two timed sequences as routines: the gift
 * bar filling, and the coin offer losing one step a second. Display resets the controls and starts
 * both, but when the bar has just earned a gift the countdown waits for OnGiftScreensClosed. A
 * press on the offer goes through ClaimMultipliedRewards to the video callbacks, which read
 * curMultipliedReward from the countdown and share receivedMultipliedReward. Initialize has to run
 * once before the rest, so Start and Display both check for it.
 */
#include "game/rewards/WinScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/GiftsManager.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "kit/utilities/timing/Yielders.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

namespace {

constexpr float kGiftFillWait = 2;         // seconds before the bar starts to fill
constexpr float kGiftFillDuration = 1;     // seconds the bar takes to fill
constexpr float kOfferDelay = 1.5f;        // seconds the offer shows its full multiplier first
constexpr float kOfferDelayAfterGift = 1;  // the same once the gift screens have closed

// This helper and the two below skip an unset reference, so a scene that leaves out a label, an
// image or an element still runs the rest of the screen.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetFill(const Engine::Ref<Engine::Image>& image, float amount) {
  if (image) image->fillAmount = amount;
}

void SetVisible(const Engine::Ref<UiElement>& element, bool visible, bool immediate) {
  if (element) element->ChangeVisibility(visible, immediate);
}

}  // namespace

void WinScreen::Start() {
  if (!initialized) Initialize();
}

// Has no guard of its own: callers test `initialized` first, because a second run would add the
// menu listeners again and handle each Shown and Hidden twice.
void WinScreen::Initialize() {
  gameManager = GameManager::Instance();
  giftsManager = GiftsManager::Instance();
  if (myMenu) {
    myMenu->Shown.AddListener(this, &WinScreen::OnMenuShow);
    myMenu->Hidden.AddListener(this, &WinScreen::OnMenuHide);
  } else {
    Engine::Log::Error("WinScreen on '" + gameObject().name + "' has no myMenu: set it to the win menu");
  }
  initialized = true;
}

// The component can be destroyed while the menu is still open, before OnMenuHide has run, so the
// gift listener is removed here too.
void WinScreen::OnDestroy() {
  if (myMenu) {
    myMenu->Shown.RemoveListener(this, &WinScreen::OnMenuShow);
    myMenu->Hidden.RemoveListener(this, &WinScreen::OnMenuHide);
  }
  if (giftsManager) giftsManager->OnGiftScreensClosed.RemoveListener(this, &WinScreen::OnGiftScreensClosed);
}

// The banner shows exactly while the win menu does, and the gift screens report back only then.
void WinScreen::OnMenuShow() {
  if (OrvoAdsManager* ads = OrvoAdsManager::Instance()) ads->ShowBanner();
  if (giftsManager) {
    // Removing first keeps the handler registered once even if Shown fires twice with no Hidden
    // between; otherwise one closing would restart the countdown twice.
    giftsManager->OnGiftScreensClosed.RemoveListener(this, &WinScreen::OnGiftScreensClosed);
    giftsManager->OnGiftScreensClosed.AddListener(this, &WinScreen::OnGiftScreensClosed);
  }
}

void WinScreen::OnMenuHide() {
  if (OrvoAdsManager* ads = OrvoAdsManager::Instance()) ads->HideBanner();
  if (giftsManager) giftsManager->OnGiftScreensClosed.RemoveListener(this, &WinScreen::OnGiftScreensClosed);
}

void WinScreen::Display(int levelNumber, int reward) {
  if (!initialized) Initialize();
  curLevelNumber = levelNumber;
  curLevelReward = reward;
  SetText(rewardTXT, std::to_string(reward));
  SetText(stickerTitleTXT, "STICKER " + std::to_string(levelNumber));
  if (UiScreens* screens = UiScreens::Instance(); screens && myMenu) screens->ShowMenu(myMenu.get());
  if (!giftsManager) giftsManager = GiftsManager::Instance();
  bool isGiftUnlocked = false;
  ShowGiftProgress(isGiftUnlocked);
  // Set here as well as in the countdown, because with a gift earned the countdown starts only
  // after the gift screens close.
  curMultipliedReward = maxMultipliedReward;
  SetText(multiRewardNumber, "x" + std::to_string(maxMultipliedReward));
  SetFill(multiRewardProgres, 1);
  SetVisible(multiRewardButtonUIE, false, true);
  // With a gift earned, the offer waits until the gift screens have closed.
  if (!isGiftUnlocked) {
    SetVisible(multiRewardButtonUIE, true, false);
    StartMultiplier(kOfferDelay);
  }
  SetOfferButtonsInteractable(true);
  if (nextBTN) nextBTN->interactable = true;
  // The next button returns only through ShowNextInsteadOfOffer, when the countdown ends or a
  // video has been watched.
  SetVisible(nextButtonUIE, false, true);
  receivedMultipliedReward = false;
}

// Each call advances the gift through IncreaseProgress, so it must run once per finished level.
// With no gift left it returns early and leaves `isGiftUnlocked` false, so Display shows the offer
// at once.
void WinScreen::ShowGiftProgress(bool& isGiftUnlocked) {
  if (!giftsManager || !giftsManager->RefreshGiftAvailable()) {
    SetText(giftDescriptionTXT, "You have unlocked all the gifts!");
    SetFill(giftFillerIMG, 1);
    SetText(giftFillerTXT, "");
    return;
  }
  // Read before IncreaseProgress moves the progress on: the bar needs the old value as its
  // starting point.
  const float start = giftsManager->GetGiftProgress();
  ShowPercentage(start);
  const float end = giftsManager->IncreaseProgress(isGiftUnlocked);
  if (isGiftUnlocked) {
    SetText(giftDescriptionTXT, "You have unlocked the gift!");
    // Input stays off until GiftProgressIncreasing has opened the gift screens, about three
    // seconds later (two of waiting, one of filling).
    if (gameManager) gameManager->DisableTouchAndBack();
  } else {
    SetText(giftDescriptionTXT, "Complete more stickers\nto get the gift!");
  }
  StopRoutine(giftProgressIncreasingEnum);
  giftProgressIncreasingEnum = StartRoutine(GiftProgressIncreasing(start, end, isGiftUnlocked));
}

// The bar at `fraction` and its label, the floor of the percentage.
void WinScreen::ShowPercentage(float fraction) {
  SetFill(giftFillerIMG, fraction);
  percentageText.clear();
  // Rounding down keeps the label from reading 100% early: 0.996 shows as 99%.
  percentageText += std::to_string(static_cast<int>(std::floor(fraction * 100)));
  percentageText += '%';
  SetText(giftFillerTXT, percentageText);
}

Engine::Routine WinScreen::GiftProgressIncreasing(float start, float end, bool completed) {
  co_await KeloUtilities::Yielders::GetWaitForSeconds(kGiftFillWait);
  const float startTime = Engine::Time::time();
  // The position comes from the clock and not from a frame count, so the fill takes the same time
  // at any frame rate. From 0.25 to 0.5, half a second in gives 0.375, shown as 37%.
  for (float t = 0; t < 1; t = (Engine::Time::time() - startTime) / kGiftFillDuration) {
    ShowPercentage(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
    co_await Engine::NextFrame{};
  }
  // The loop ends without drawing t = 1, so the exact end value is set here.
  ShowPercentage(end);
  if (!completed) co_return;
  if (giftsManager) giftsManager->OpenGiftboxScreen();
  if (gameManager) gameManager->EnableTouchAndBack();
}

void WinScreen::StartMultiplier(float delay) {
  // Two countdowns at once would both write the multiplier and its label, so the earlier one is
  // stopped first.
  StopRoutine(multipliedRewardButtonEnum);
  multipliedRewardButtonEnum = StartRoutine(MultipliedRewardButton(delay));
}

// x5 during the delay, then x4 from the first frame of the countdown down to x1; after
// maxMultipliedReward - 1 seconds the offer gives way to the next button.
Engine::Routine WinScreen::MultipliedRewardButton(float delay) {
  curMultipliedReward = maxMultipliedReward;
  co_await KeloUtilities::Yielders::GetWaitForSeconds(delay);
  const float startTime = Engine::Time::time();
  // One second for each step below the maximum: x5 gives 4 seconds. A maximum of 1 gives 0, and
  // the loop below is skipped.
  const auto duration = static_cast<float>(maxMultipliedReward - 1);
  const Engine::Ref<Engine::Image> fill = multiRewardProgres;
  KeloUtilities::CompactCouroutines::StartCompactRoutine(
      this, 0, duration, [fill](float t) { SetFill(fill, 1 - t); }, {}, [fill] { SetFill(fill, 0); });
  int passedSeconds = 0;
  while (Engine::Time::time() < startTime + duration) {
    // Rounding up makes each step take effect as its second begins: 0.02 s gives 1 and x4, 1.5 s
    // gives 2 and x3, 3.2 s gives 4 and x1. Elapsed time stays below 4 inside the loop, so the
    // multiplier does not reach 0.
    const int seconds = static_cast<int>(std::ceil(Engine::Time::time() - startTime));
    if (passedSeconds < seconds) {
      passedSeconds = seconds;
      curMultipliedReward = maxMultipliedReward - seconds;
      SetText(multiRewardNumber, "x" + std::to_string(curMultipliedReward));
    }
    co_await Engine::NextFrame{};
  }
  ShowNextInsteadOfOffer();
}

void WinScreen::ShowNextInsteadOfOffer() {
  SetVisible(multiRewardButtonUIE, false, false);
  SetVisible(nextButtonUIE, true, false);
}

void WinScreen::SetOfferButtonsInteractable(bool on) {
  if (multiRewardBTN) multiRewardBTN->interactable = on;
  if (skipRewardBTN) skipRewardBTN->interactable = on;
}

void WinScreen::ClaimMultipliedRewards() {
  // Refused at once so that a second press cannot ask for another video while the first is
  // pending; the failed and hidden callbacks turn the buttons back on.
  SetOfferButtonsInteractable(false);
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    Engine::Log::Error("The multiplied reward cannot be offered: the scene has no OrvoAdsManager");
    return OnMultiRewardVideoFailed();
  }
  // The countdown goes on; it stands still while the video shows because game time does.
  const Engine::Ref<WinScreen> self(this);
  // The callbacks hold a Ref and test it, because the video can report back after this component
  // is gone.
  ads->AttemptToDisplayRewardedVideo(
      [self] {
        if (self) self->OnMultiRewardVideoWatched();
      },
      [self] {
        if (self) self->OnMultiRewardVideoHidden();
      },
      [self] {
        if (self) self->OnMultiRewardVideoFailed();
      },
      curLevelNumber);
}

void WinScreen::OnMultiRewardVideoWatched() {
  // Set first, so that OnMultiRewardVideoHidden leaves the offer buttons off once the reward is
  // earned.
  receivedMultipliedReward = true;
  ShowNextInsteadOfOffer();
  // Uses the multiplier in force when the video is reported watched, not the one at the press: 30
  // coins at x3 add 90 on top of the base reward.
  const int units = curLevelReward * curMultipliedReward;
  if (auto* coins = KeloCasualGameKit::ConsumablesManager::Instance()) {
    coins->AddUnits("coins", static_cast<float>(units));
  } else {
    Engine::Log::Error("The multiplied reward of " + std::to_string(units) +
                       " coins is lost: the scene has no ConsumablesManager");
  }
  if (rewardTXT) {
    rewardTXT->text +=
        std::string(" <color=") + kMultipliedRewardColor + ">+ " + std::to_string(units) + "</color>";
  }
  // Ends the countdown, which would otherwise keep lowering the multiplier and its label after the
  // claim.
  StopRoutine(multipliedRewardButtonEnum);
  // The multiplier actually applied, so that the figure matches the coins credited.
  PublisherKit::Current().LogEvent("claimed_multiplied_reward", {{"multiplier", curMultipliedReward}});
}

// Closed before the reward: the player may try again while the countdown lasts.
void WinScreen::OnMultiRewardVideoHidden() {
  if (!receivedMultipliedReward) SetOfferButtonsInteractable(true);
}

void WinScreen::OnMultiRewardVideoFailed() {
  SetOfferButtonsInteractable(true);
}

// Shows the offer that Display held back for the gift; the countdown then starts again from the
// full multiplier.
void WinScreen::OnGiftScreensClosed() {
  SetVisible(multiRewardButtonUIE, true, false);
  StartMultiplier(kOfferDelayAfterGift);
}

void WinScreen::NextSticker() {
  if (multiRewardButtonUIE && multiRewardButtonUIE->IsVisible()) multiRewardButtonUIE->SetVisibility(false);
  if (nextButtonUIE && nextButtonUIE->IsVisible()) nextButtonUIE->SetVisibility(false);
  // The bar may still be filling when the player leaves, and its routine would go on writing to
  // the screen.
  StopRoutine(giftProgressIncreasingEnum);
  SetOfferButtonsInteractable(false);
  // Keeps a second press from completing the level twice; Display turns the button on again for
  // the next level.
  if (nextBTN) nextBTN->interactable = false;
  if (gameManager) {
    gameManager->StickerLevelComplete();
  } else {
    Engine::Log::Error("WinScreen cannot leave the win screen: the scene has no GameManager");
  }
}
