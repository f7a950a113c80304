/*
 * Requests ads from an OrvoAdsManager backed by a local kit with a chosen outcome, and checks what
 * the game goes through: callback order, time scale, volume, the failure popup and the banner.
 * Build puts the kit, the popup screens and the manager into one scene, so it must run before a
 * test uses those pointers. The ad tests then step, make a request and advance time by parts or
 * multiples of kCountdown: half of it to look while the ad is up, more to look after it has
 * closed. Callbacks made by Note append to one shared list.
 */
#include "game/ads/OrvoAdsManager.h"

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "platform/LocalPublisherKit.h"
#include "platform/UiScreens.h"
#include "tests/kit/casual/consumables/CoinsScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::LogLevel;
using Engine::Time;

constexpr float kCountdown = 1;  // seconds an ad stays on screen before the local kit closes it

class OrvoAdsManagerTest : public Engine::Testing::EngineFixture {
 protected:
  void Build(AdOutcome outcome) {
    Engine::Scene::ConstructionScope building(scene());
    kit = scene().CreateObject("PublisherKit")->AddComponent<LocalPublisherKit>();
    kit->settings.ads = outcome;
    kit->settings.initializeDelay = 0;
    kit->settings.adCountdown = kCountdown;
    kit->settings.autoCloseAds = true;
    kit->settings.firstInterstitialAfter = 0;
    kit->settings.interstitialInterval = 0;
    screens = scene().CreateObject("UiScreens")->AddComponent<UiScreens>();
    ads = scene().CreateObject("AdsManager")->AddComponent<OrvoAdsManager>();
  }
  // Callbacks that write what happened into `calls`, tagged.
  OrvoAdsManager::Callback Note(std::string what) {
    // The time scale is read when the callback runs, not when it is made, so each entry shows both
    // the order and whether the game stood still at that moment. The tag is captured by value
    // because the caller's string is a temporary.
    return [this, what] { calls.push_back(what + (Time::timeScale() == 0 ? " paused" : " running")); };
  }
  void ShowRewarded(const std::string& tag) {
    ads->AttemptToDisplayRewardedVideo(Note(tag + " reward"), Note(tag + " hidden"), Note(tag + " failed"));
  }
  PopupScreen* Popup() const { return screens->FindPopup(UiScreens::kGenericOkPopup); }

  LocalPublisherKit* kit = nullptr;
  UiScreens* screens = nullptr;
  OrvoAdsManager* ads = nullptr;
  std::vector<std::string> calls;
};

TEST_F(OrvoAdsManagerTest, ARewardedVideoPausesThenPaysAndCloses) {
  Build(AdOutcome::Ok);
  Step();
  ShowRewarded("a");
  EXPECT_EQ(Time::timeScale(), 0);
  StepFor(kCountdown / 2);
  EXPECT_TRUE(calls.empty());
  // With the half countdown before it, 1.5 s have now passed, which is beyond the 1 s countdown.
  StepFor(kCountdown);
  // The reward comes while the ad is still on screen; closing it resumes the game first.
  EXPECT_EQ(calls, (std::vector<std::string>{"a reward paused", "a hidden running"}));
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OrvoAdsManagerTest, AFailedRewardedVideoShowsThePopupAndNeverPays) {
  Build(AdOutcome::Fail);
  Step();
  ShowRewarded("a");
  StepFor(kCountdown * 2);
  // A single entry proves that neither the reward nor the hidden callback ran, and its tag shows
  // that game time was moving when the failure was reported.
  EXPECT_EQ(calls, std::vector<std::string>{"a failed running"});
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->IsVisible());
  ASSERT_TRUE(Popup()->infoTXT && Popup()->titleTXT);
  EXPECT_EQ(Popup()->infoTXT->text, "Video failed to load, please try again.");
  EXPECT_EQ(Popup()->titleTXT->text, "Failed");
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OrvoAdsManagerTest, EmptyCallbacksStillPauseAndResume) {
  Build(AdOutcome::Ok);
  Step();
  // Pausing and resuming must not depend on the caller having supplied any callback.
  ads->AttemptToDisplayRewardedVideo({}, {}, {});
  EXPECT_EQ(Time::timeScale(), 0);
  StepFor(kCountdown * 2);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(OrvoAdsManagerTest, OnlyTheLatestRequestsCallbacksRun) {
  Build(AdOutcome::Ok);
  Step();
  ShowRewarded("first");
  // The refused request has still replaced the first one's callbacks. Its failure is tagged paused
  // because the first ad is holding time at 0, and that ad's reward and closing then go to the
  // second caller.
  ShowRewarded("second");  // refused by the kit: an ad is already on screen
  StepFor(kCountdown * 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"second failed paused", "second reward paused",
                                             "second hidden running"}));
}

TEST_F(OrvoAdsManagerTest, AnInterstitialSetsTheTimeScaleBackToOne) {
  Build(AdOutcome::Ok);
  Step();
  // Starting from 0.5 tells a reset to 1 apart from a return to the earlier value.
  Time::SetTimeScale(0.5f);
  ads->AttemptToDisplayInterstitial(3);
  EXPECT_TRUE(Logged(LogLevel::Message, "Interstitial Displayed."));
  EXPECT_EQ(kit->adOverlay().level(), 3);
  EXPECT_EQ(Time::timeScale(), 0);
  StepFor(kCountdown * 2);
  EXPECT_TRUE(Logged(LogLevel::Message, "Interstitial Hidden."));
  EXPECT_EQ(Time::timeScale(), 1);
}

// Every ad that reaches the screen silences the game and stops its time, and both are set back to 1
// once it closes, whatever they were before it opened.
TEST_F(OrvoAdsManagerTest, AnAdOnScreenSilencesAndPausesTheGameUntilItCloses) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    bool rewarded;
  };
  const Case cases[] = {{"interstitial", AdOutcome::Ok, false},
                        {"rewarded", AdOutcome::Ok, true},
                        {"rewarded without reward", AdOutcome::NoReward, true}};
  Build(AdOutcome::Ok);
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit->settings.ads = c.outcome;
    Engine::Audio::SetVolume(0.4f);
    Time::SetTimeScale(0.5f);
    // No real volume is -1, so the check after closing also fails if the hidden callback never
    // ran.
    float volumeWhenHidden = -1;
    if (c.rewarded) {
      ads->AttemptToDisplayRewardedVideo({}, [&] { volumeWhenHidden = Engine::Audio::volume(); }, {});
    } else {
      ads->AttemptToDisplayInterstitial(0);
    }
    StepFor(kCountdown / 2);
    EXPECT_EQ(Engine::Audio::volume(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The ad has to be closed before the iteration ends: the callback holds a reference to a local
    // of this loop, and the next case uses the same manager.
    StepFor(kCountdown);
    EXPECT_EQ(Engine::Audio::volume(), 1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The caller's closed callback already hears the game again.
    if (c.rewarded) {
      EXPECT_EQ(volumeWhenHidden, 1.0f);
    }
  }
}

TEST_F(OrvoAdsManagerTest, AFailedRewardedVideoNeverSilencesTheGame) {
  Build(AdOutcome::Fail);
  Step();
  ads->AttemptToDisplayRewardedVideo({}, {}, [] { EXPECT_EQ(Engine::Audio::volume(), 1.0f); });
  EXPECT_EQ(Engine::Audio::volume(), 1.0f);
  // Volume is checked in the failure callback, right after the request and again past the
  // countdown, so silence at any of these moments shows up.
  StepFor(kCountdown * 2);
  EXPECT_EQ(Engine::Audio::volume(), 1.0f);
}

TEST_F(OrvoAdsManagerTest, TheBannerShowsAndHides) {
  Build(AdOutcome::Ok);
  ads->ShowBanner();
  EXPECT_TRUE(kit->bannerVisible());
  ads->HideBanner();
  EXPECT_FALSE(kit->bannerVisible());
}

// Coins flying when an ad opens stay where they are and go on from there once it closes.
TEST_F(OrvoAdsManagerTest, ACoinFlightStandsStillWhileAnAdIsOnScreen) {
  Build(AdOutcome::Ok);
  KeloCasualGameKit::Testing::CoinsScene coins(scene(), 50);
  Step();
  coins.store->AddUnits("coins", 25);
  const auto icons = coins.FlyingIcons();
  StepFor(1.0f);
  std::vector<Engine::vec2> before;
  // Positions are taken after one second of flight and directly before the request, so any later
  // difference would be movement during the ad.
  for (auto* icon : icons) before.push_back(icon->PivotScreenPosition());
  ads->AttemptToDisplayRewardedVideo({}, {}, {});
  StepFor(kCountdown / 2);
  for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->PivotScreenPosition(), before[i]);
  EXPECT_EQ(coins.label->text, "50");
  StepFor(kCountdown);
  // The step before this one closes the ad and lets the flight go on; this further second gives
  // the coins time to land, which takes the label from 50 to 50 + 25 = 75.
  StepFor(1.0f);
  EXPECT_EQ(coins.label->text, "75");
  EXPECT_TRUE(coins.FlyingIcons().empty());
}

}  // namespace
