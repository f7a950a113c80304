/*
 * Passes ad requests to the publisher kit and turns its reports into pausing, resuming and calls
 * back into the game. Two request objects, one for interstitials and one for rewarded videos,
 * carry the events. Handlers are attached while the component is enabled, so a report raised while
 * it is disabled neither pauses nor resumes anything here. The three rewarded callbacks are shared
 * by successive requests and stay set after they have run, until the next request replaces them.
 */
#include "game/ads/OrvoAdsManager.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

void OrvoAdsManager::Awake() {
  // The first one to awake keeps the role; a later one leaves it alone as long as that reference
  // is still set.
  if (!instance) instance = this;
}

void OrvoAdsManager::OnEnable() {
  // Each listener added here has its matching removal in OnDisable, so a new one needs a line in
  // both.
  interstitialRequest.OnAdDisplayed.AddListener(this, &OrvoAdsManager::OnInterstitialDisplayed);
  interstitialRequest.OnAdHidden.AddListener(this, &OrvoAdsManager::OnInterstitialHidden);
  rewardedRequest.OnAdDisplayed.AddListener(this, &OrvoAdsManager::OnRewardedDispalyed);
  rewardedRequest.OnAdHidden.AddListener(this, &OrvoAdsManager::OnRewardedHidden);
  rewardedRequest.OnAdFailedToDisplay.AddListener(this, &OrvoAdsManager::OnRewardedFailedToDisplay);
  rewardedRequest.OnAdReceivedReward.AddListener(this, &OrvoAdsManager::OnRewardedReceivedReward);
}

// Removed again so that enabling twice never doubles a handler.
void OrvoAdsManager::OnDisable() {
  interstitialRequest.OnAdDisplayed.RemoveListener(this, &OrvoAdsManager::OnInterstitialDisplayed);
  interstitialRequest.OnAdHidden.RemoveListener(this, &OrvoAdsManager::OnInterstitialHidden);
  rewardedRequest.OnAdDisplayed.RemoveListener(this, &OrvoAdsManager::OnRewardedDispalyed);
  rewardedRequest.OnAdHidden.RemoveListener(this, &OrvoAdsManager::OnRewardedHidden);
  rewardedRequest.OnAdFailedToDisplay.RemoveListener(this, &OrvoAdsManager::OnRewardedFailedToDisplay);
  rewardedRequest.OnAdReceivedReward.RemoveListener(this, &OrvoAdsManager::OnRewardedReceivedReward);
}

void OrvoAdsManager::AttemptToDisplayRewardedVideo(Callback onRewardRecieved, Callback onHidden,
                                                   Callback onFailed, int level) {
  // Stored before the kit is called, so that a report raised within ShowRewarded already finds
  // this request's callbacks.
  rewardedReceivedListner = std::move(onRewardRecieved);
  rewardedHiddenListner = std::move(onHidden);
  rewardedFailedListner = std::move(onFailed);
  PublisherKit::Current().ShowRewarded(rewardedRequest, level);
}

void OrvoAdsManager::AttemptToDisplayInterstitial(int level) {
  PublisherKit::Current().ShowInterstitial(interstitialRequest, level);
}

void OrvoAdsManager::ShowBanner() {
  PublisherKit::Current().ShowBanner();
}

void OrvoAdsManager::HideBanner() {
  PublisherKit::Current().HideBanner();
}

void OrvoAdsManager::OnInterstitialDisplayed(std::string) {
  Engine::Log::Message("Interstitial Displayed.");
  PauseForAd();
}

void OrvoAdsManager::OnInterstitialHidden(std::string) {
  Engine::Log::Message("Interstitial Hidden.");
  ResumeAfterAd();
}

void OrvoAdsManager::OnRewardedDispalyed(std::string) {
  PauseForAd();
}

void OrvoAdsManager::OnRewardedHidden(std::string) {
  // Sound and time come back first, so the callback runs in a resumed game and whatever it sets
  // for either is not overwritten here.
  ResumeAfterAd();
  if (rewardedHiddenListner) rewardedHiddenListner();
}

void OrvoAdsManager::OnRewardedFailedToDisplay(std::string, int) {
  // The callback below runs after either branch, so the requester learns of the failure even in a
  // scene without UiScreens.
  if (UiScreens* screens = UiScreens::Instance()) {
    screens->ShowPopup(UiScreens::kGenericOkPopup, "Video failed to load, please try again.", "Failed");
  } else {
    Engine::Log::Error(
        "A rewarded video failed and there is no UiScreens to tell the player: add UiScreens "
        "to the scene");
  }
  if (rewardedFailedListner) rewardedFailedListner();
}

void OrvoAdsManager::OnRewardedReceivedReward(std::string) {
  // The kit reports the reward before the ad is hidden, so this runs while the time scale is still
  // 0; anything the callback starts on game time waits until the ad closes.
  if (rewardedReceivedListner) rewardedReceivedListner();
}

// Silences every sound at once, whatever the sound settings say, and stops game time.
void OrvoAdsManager::PauseForAd() {
  Engine::Audio::SetVolume(0);
  Engine::Time::SetTimeScale(0);
}

// Set back to 1, not to what they were before the ad.
void OrvoAdsManager::ResumeAfterAd() {
  Engine::Audio::SetVolume(1);
  Engine::Time::SetTimeScale(1);
}
