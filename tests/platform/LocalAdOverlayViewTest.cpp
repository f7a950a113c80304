/*
 * Drives the ad overlay through the publisher kit that brings it along, using frames and screen
 * taps. The kit is asked for an ad or a banner, frames are stepped, and the view is then checked
 * for what it shows. Closing works by a tap at a fixed pixel, so the tests depend on the screen
 * size set in the fixture.
 */
#include "platform/LocalAdOverlayView.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "platform/LocalPublisherKit.h"
#include "tests/support/EngineFixture.h"

namespace {

class LocalAdOverlayViewTest : public Engine::Testing::EngineFixture {
 protected:
  LocalAdOverlayViewTest() {
    Engine::Screen::Set(540, 960);
    // Lasts until the constructor ends, so that the countdown is set before the kit wakes.
    Engine::Scene::ConstructionScope scope(scene());
    kit = scene().CreateObject("PublisherKit")->AddComponent<LocalPublisherKit>();
    kit->settings.adCountdown = 3;
  }
  LocalPublisherKit* kit = nullptr;
  // 540 / 2 and 960 / 4 with y counted upwards. Change it together with the screen size.
  const Engine::vec2 closePixel{270, 240};  // the close button: centre, a quarter up the screen
};

TEST_F(LocalAdOverlayViewTest, ShowsTheCountdownThenACloseButtonThatEndsTheAd) {
  auto* view = kit->gameObject().GetComponent<LocalAdOverlayView>();
  ASSERT_NE(view, nullptr) << "the kit brings its overlay";
  Step();
  EXPECT_FALSE(view->IsAdVisible());

  AdShowRequest request;
  std::vector<std::string> events;
  request.OnAdReceivedReward.AddListener([&](const std::string&) { events.push_back("reward"); });
  request.OnAdHidden.AddListener([&](const std::string&) { events.push_back("hidden"); });
  kit->ShowRewarded(request, -1);
  // The countdown must go on while game time stands still, since the game is frozen during an ad.
  Engine::Time::SetTimeScale(0);
  Step(0.5f);
  EXPECT_TRUE(view->IsAdVisible());
  EXPECT_FALSE(view->IsCloseVisible());
  // After half a second 2.5 s are left, and the text rounds this up to 3.
  EXPECT_EQ(view->CountdownText(), "You can close it in 3");
  Tap(closePixel);
  EXPECT_TRUE(events.empty()) << "no close button yet";

  StepFor(2.5f, 0.25f);
  EXPECT_TRUE(view->IsCloseVisible());
  // The reward is given when the countdown ends, before the player closes the ad. The tap then
  // adds just the hidden event.
  EXPECT_EQ(events, std::vector<std::string>{"reward"});
  Tap(closePixel);
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));
  EXPECT_FALSE(view->IsAdVisible());
  Engine::Time::SetTimeScale(1);
}

TEST_F(LocalAdOverlayViewTest, TheBannerFollowsShowAndHide) {
  auto* view = kit->gameObject().GetComponent<LocalAdOverlayView>();
  kit->ShowBanner();
  Step();
  EXPECT_TRUE(view->IsBannerVisible());
  kit->HideBanner();
  Step();
  EXPECT_FALSE(view->IsBannerVisible());
}

}  // namespace
