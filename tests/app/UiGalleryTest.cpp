// The UI gallery tapped and dragged through with injected pointer events, headless.
#include "app/UiGallery.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "kit/utilities/paging/PagedScrollRect.h"
#include "platform/UiScreens.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

// Builds the gallery scene on a 540 by 960 screen and checks it through its public widgets and the
// shared screen manager. The constructor loads the scene and steps once before looking the gallery
// up, and googletest makes a new fixture for each test, so taps and pages start afresh. Tests aim
// at a widget's on-screen centre, send pointer events through the helpers, then read the resulting
// texts, counters and pop-ups.
class UiGalleryTest : public EngineFixture {
 protected:
  UiGalleryTest() {
    Screen::Set(540, 960);
    runtime().SetSceneLoader(UiGallery::Build);
    runtime().LoadScene();
    Step();
    gallery = scene().Find("UI")->GetComponent<UiGallery>();
  }

  static vec2 CentreOf(const Component* widget) {
    return widget->gameObject().GetComponent<RectTransform>()->screenRect().center();
  }

  // Press and release fall in separate steps, so the press is processed before the release
  // arrives; the half second after lets the reaction play out before the caller checks it.
  void Tap(vec2 at) {
    Press(at);
    Step();
    Release(at);
    StepFor(0.5f);
  }

  // Six even moves, one per step: a 200 pixel swipe advances about 33 pixels each time. The last
  // move (i = 6) lands exactly on `to`, so the release adds no further travel.
  void Drag(vec2 from, vec2 to) {
    Press(from);
    Step();
    for (int i = 1; i <= 6; ++i) {
      Move(glm::mix(from, to, static_cast<float>(i) / 6));
      Step();
    }
    Release(to);
    StepFor(0.5f);
  }

  UiGallery* gallery = nullptr;
};

TEST_F(UiGalleryTest, ShowsItsMenuWithEveryWidget) {
  ASSERT_NE(gallery, nullptr);
  UiScreens* screens = UiScreens::Instance();
  ASSERT_NE(screens, nullptr);
  EXPECT_EQ(screens->currentMenu()->menuName(), UiGallery::kMenuName);
  EXPECT_EQ(gallery->volumeTXT->text, "Volume 50%");
  EXPECT_EQ(gallery->pageTXT->text, "Page 1 / 3");
  EXPECT_TRUE(UiEventSystem::IsOverUi(CentreOf(gallery->playBTN.get())));
}

TEST_F(UiGalleryTest, ButtonsTakeTapsUnlessRefused) {
  Tap(CentreOf(gallery->playBTN.get()));
  Tap(CentreOf(gallery->playBTN.get()));
  Tap(CentreOf(gallery->lockedBTN.get()));
  EXPECT_EQ(gallery->taps, 2);
  EXPECT_EQ(gallery->tapsTXT->text, "Taps: 2");
}

TEST_F(UiGalleryTest, SettingsOpensTheGenericPopupThatOkAndBackClose) {
  UiScreens* screens = UiScreens::Instance();
  Tap(CentreOf(gallery->settingsBTN.get()));
  PopupScreen* popup = screens->topPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->popupName(), UiScreens::kGenericOkPopup);
  EXPECT_EQ(popup->titleTXT->text, "Settings");
  Tap(CentreOf(gallery->playBTN.get()));
  EXPECT_EQ(gallery->taps, 0) << "the pop-up's shade keeps taps off the menu";
  Tap(CentreOf(popup->closeBTNs[0].get()));
  EXPECT_EQ(screens->topPopup(), nullptr);

  // Opened again because the close button has already dismissed the first pop-up; this one is left
  // for Back.
  Tap(CentreOf(gallery->settingsBTN.get()));
  screens->Back();
  EXPECT_EQ(screens->topPopup(), nullptr);
  EXPECT_EQ(screens->currentMenu()->menuName(), UiGallery::kMenuName) << "the gallery has no back target";
}

TEST_F(UiGalleryTest, SwipesTurnThePagesAndTheSliderFollowsTheFinger) {
  const vec2 pages = CentreOf(gallery->pages.get());
  Drag(pages, pages - vec2(200, 0));
  // The index counts from 0 and the label from 1, so index 1 reads as page 2.
  EXPECT_EQ(gallery->pages->curPageIndex, 1);
  EXPECT_EQ(gallery->pageTXT->text, "Page 2 / 3");
  Drag(pages, pages - vec2(200, 0));
  Drag(pages, pages - vec2(200, 0));
  EXPECT_EQ(gallery->pageTXT->text, "Page 3 / 3") << "no page beyond the last";

  const Rect track = gallery->volumeSlider->gameObject().GetComponent<RectTransform>()->screenRect();
  // The drag ends at 0.8 of the track's width from its left edge, hence 80%.
  Drag(track.center(), {track.x + track.width * 0.8f, track.center().y});
  EXPECT_EQ(gallery->volumeTXT->text, "Volume 80%");
}

}  // namespace
}  // namespace Engine::Testing
