// The one way the game shows ads: interstitials, rewarded videos and the banner through the publisher
// kit, with the game paused (time scale 0) and silent (global audio volume 0) while an ad is on
// screen. The scene singleton; it keeps the callbacks of the latest rewarded request only, and tells the
// player in the generic pop-up when a rewarded video fails. It decides nothing about how often ads show.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/AdShowRequest.h"

class OrvoAdsManager : public Engine::ComponentOf<OrvoAdsManager> {
 public:
  using Callback = std::function<void()>;

  OrvoAdsManager() = default;
  // A copy has requests of its own, with none of the original's handlers.
  OrvoAdsManager(const OrvoAdsManager& other) : Engine::ComponentOf<OrvoAdsManager>(other) {}

  static OrvoAdsManager* Instance() { return instance.get(); }

  // Replaces the stored rewarded callbacks (each may be empty) and asks the kit for a rewarded video.
  // The kit reports reward then hidden, or failure; `level` is attached when 0 or more.
  void AttemptToDisplayRewardedVideo(Callback onRewardRecieved, Callback onHidden, Callback onFailed,
                                     int level = -1);
  // The kit decides whether an interstitial actually shows.
  void AttemptToDisplayInterstitial(int level);
  void ShowBanner();
  void HideBanner();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInterstitialDisplayed(std::string adUnitId);
  void OnInterstitialHidden(std::string adUnitId);
  void OnRewardedDispalyed(std::string adUnitId);
  void OnRewardedHidden(std::string adUnitId);
  void OnRewardedFailedToDisplay(std::string adUnitId, int errorCode);
  void OnRewardedReceivedReward(std::string adUnitId);
  void PauseForAd();
  void ResumeAfterAd();

  static inline Engine::Ref<OrvoAdsManager> instance;

  AdShowRequest interstitialRequest;
  AdShowRequest rewardedRequest;
  Callback rewardedReceivedListner;
  Callback rewardedHiddenListner;
  Callback rewardedFailedListner;
};
