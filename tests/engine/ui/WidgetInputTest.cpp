// Buttons, sliders and scroll views driven by real pointer events through the frame loop.
#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

constexpr vec2 kCentre(270, 480);  // the screen centre at 540×960

// Gives each test a canvas at half scale and a counter of button clicks. Press, Move and Release
// hand in pointer events, and the next Step lets the widgets act on them.
class WidgetInputTest : public EngineFixture {
 protected:
  WidgetInputTest() {
    // The size comes first, because the pixel positions in these tests hold only for this screen.
    Screen::Set(540, 960);
    canvas = MakeCanvas(scene());
  }

  Button* MakeButton(Transform& parent, vec2 position = vec2(0)) {
    // At half scale the button is 150×60 pixels; in the middle of the canvas it covers x from 195
    // to 345 and y from 450 to 510.
    RectTransform* rect = MakeBox(scene(), "Button", parent, position, {300, 120});
    auto* button = rect->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    return button;
  }

  // Presses at `from`, moves to `to` in `steps` frames, and releases there.
  void Drag(vec2 from, vec2 to, int steps = 4) {
    // The press, each move and the release get a frame of their own, as a slow finger would give
    // them.
    Press(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      // The last step has i equal to steps and lands exactly on the target, so the release adds no
      // movement.
      Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    Release(to);
    Step();
  }

  Canvas* canvas = nullptr;
  int clicks = 0;
};

TEST_F(WidgetInputTest, ButtonRunsItsActionOnlyForATapThatEndsOnIt) {
  Button* button = MakeButton(canvas->transform());
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  Drag(kCentre, {20, 20});
  EXPECT_EQ(clicks, 1) << "released away from the button";

  // There is no Step between the two, so both events reach the same frame.
  Press(kCentre);
  Release(kCentre);
  Step();
  EXPECT_EQ(clicks, 2) << "a press and release within one frame is a tap";

  // This press starts on empty screen; passing over the button later must not make it the pressed
  // one.
  Press({20, 20});
  Step();
  Move(kCentre);
  Step();
  Release(kCentre);
  Step();
  EXPECT_EQ(clicks, 2) << "pressed elsewhere, released on it";
  (void)button;
}

TEST_F(WidgetInputTest, RefusedButtonCatchesThePressButDoesNothing) {
  struct Case {
    const char* name;
    bool interactable;
    bool groupInteractable;
    int clicks;
  };
  for (const Case c : {Case{"interactable", true, true, 1}, Case{"refused", false, true, 0},
                       Case{"refused by its group", true, false, 0}}) {
    SCOPED_TRACE(c.name);
    // The counter belongs to the fixture and would otherwise carry over from the previous case.
    clicks = 0;
    GameObject* panel = scene().CreateObject("Panel", &canvas->transform());
    // The panel has no image of its own, so the hit below can only come from the button. Its group
    // passes the refusal down to the button.
    panel->AddComponent<RectTransform>()->Stretch();
    panel->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    MakeButton(panel->transform())->interactable = c.interactable;
    Press(kCentre);
    Step();
    // Asked while the pointer is still down: a refused button must go on covering what lies behind
    // it.
    EXPECT_TRUE(UiEventSystem::IsPointerOverUi());
    Release(kCentre);
    Step();
    EXPECT_EQ(clicks, c.clicks);
    // Takes the button along with the panel; the Step completes the removal before the next case
    // builds another one in the same place.
    scene().Destroy(panel);
    Step();
  }
}

// The colour a refused button is drawn in: a sunflower face goes pale and greyish, never darker
// (darkened, yellow turns olive); a pressed one darkens a little; one that is hiding keeps its look.
TEST_F(WidgetInputTest, ARefusedButtonIsWashedOutNotDarkened) {
  Button* button = MakeButton(canvas->transform());
  Image* face = button->gameObject().GetComponent<Image>();
  const Color sunflower = Color::FromHex("#FFD43B");
  face->color = sunflower;
  // The button's face is the only graphic on the canvas, so the first vertex of a fresh batch
  // carries the colour it is drawn in.
  const auto drawn = [&] {
    OverlayBatch batch;
    canvas->BuildOverlay(batch);
    return batch.vertices().front().color;
  };
  // Weighs the channels by how bright they look to the eye, with green counting most.
  const auto lightness = [](Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
  // The distance between the strongest and weakest channel: 0 for grey, and (255 - 59) / 255 =
  // 0.77 for the sunflower.
  const auto spread = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  Step();
  EXPECT_EQ(drawn(), sunflower);
  Press(kCentre);
  Step();
  EXPECT_LT(lightness(drawn()), lightness(sunflower)) << "pressed";
  // The release and the refusal fall in one frame, so what is drawn next is the refused look
  // without the pressed one.
  Release(kCentre);
  button->interactable = false;
  Step();
  const Color refused = drawn();
  // The sunflower's lightness is about 0.81, so the refused face may not fall below about 0.79,
  // while its spread has to drop under 0.38.
  EXPECT_GE(lightness(refused), lightness(sunflower) - 0.02f);
  EXPECT_LT(spread(refused), 0.5f * spread(sunflower)) << "its colour mostly gone";
}

// Records, in its Update, whether the button's action had already run in that frame.
struct ClickProbe : ComponentOf<ClickProbe> {
  // Has to be set before the first frame, as Update reads through it unchecked.
  const int* clicks = nullptr;
  // -1 tells an Update that never ran from one that saw no clicks.
  int clicksSeenInUpdate = -1;
  void Update() override { clicksSeenInUpdate = *clicks; }
};

TEST_F(WidgetInputTest, ClickRunsBeforeTheFramesUpdates) {
  auto* probe = scene().CreateObject("Probe")->AddComponent<ClickProbe>();
  probe->clicks = &clicks;
  MakeButton(canvas->transform());
  Press(kCentre);
  Release(kCentre);
  Step();
  EXPECT_EQ(probe->clicksSeenInUpdate, 1) << "game code in the same frame must see the tap as handled";
}

TEST_F(WidgetInputTest, SliderFollowsThePointerAndReportsChanges) {
  RectTransform* track = MakeBox(scene(), "Slider", canvas->transform(), vec2(0), {800, 60});
  RectTransform* fill = MakeBox(scene(), "Fill", track->transform(), vec2(0), vec2(0));
  fill->Stretch();
  auto* slider = track->gameObject().AddComponent<Slider>();
  // The slider shows its value by moving this rectangle's right anchor, so a value of 0.5 fills
  // half the track.
  slider->fillRect = fill;
  std::vector<float> reported;
  slider->onValueChanged.AddListener([&](float value) { reported.push_back(value); });

  // The track spans pixels 70 to 470 at half scale.
  Drag({170, 480}, {520, 480});
  ASSERT_FALSE(reported.empty());
  // The press alone sets the value, before any movement: (170 - 70) / 400 = 0.25. The first move
  // would already give about 0.47.
  EXPECT_FLOAT_EQ(reported.front(), 0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped past the end";
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);

  // The second drag would end at (300 - 70) / 400 = 0.575 if the slider still listened.
  slider->interactable = false;
  Drag({170, 480}, {300, 480});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);

  reported.clear();
  // 2 is clamped to 1, the value the slider already has, so neither call counts as a change.
  slider->SetValue(2);
  slider->SetValue(1);
  EXPECT_TRUE(reported.empty()) << "no change, no event";
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_TRUE(reported.empty());
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f);
}

// Adds a sideways scroll view to the canvas that the base constructor has already made, and counts
// the beginnings and ends of its drags.
class ScrollViewTest : public WidgetInputTest {
 protected:
  ScrollViewTest() {
    // A view 800 units wide over content 2400 wide: 1600 units (800 pixels) of travel.
    RectTransform* viewRect = MakeBox(scene(), "View", canvas->transform(), vec2(0), {800, 800});
    view = viewRect->gameObject().AddComponent<ScrollRect>();
    view->vertical = false;
    contentRect = MakeBox(scene(), "Content", viewRect->transform(), vec2(0), {2400, 800});
    view->content = contentRect;
    view->SetNormalizedPosition({0, 0});
    view->onBeginDrag.AddListener([this] { ++begins; });
    view->onEndDrag.AddListener([this] { ++ends; });
    // Lays the view out, so that the tests start from placed rectangles.
    Step();
  }

  ScrollRect* view = nullptr;
  RectTransform* contentRect = nullptr;
  int begins = 0;
  int ends = 0;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndRaisesBeginAndEnd) {
  EXPECT_FLOAT_EQ(contentRect->screenRect().x, 70) << "position 0 shows the content's left edge";
  // 200 pixels to the left out of 800 of travel is a position of 0.25.
  Drag(kCentre, kCentre - vec2(200, 0));
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.25f, 1e-5f);
  EXPECT_NEAR(contentRect->screenRect().x, 70 - 200, 1e-3f);

  // Only 200 pixels lead back to the start, so half of this drag runs into the limit.
  Drag(kCentre, kCentre + vec2(400, 0));
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0) << "clamped at the first edge";

  Tap(kCentre);
  // The two drags above account for both beginnings; the tap adds none.
  EXPECT_EQ(begins, 2) << "a tap is no drag";
}

TEST_F(ScrollViewTest, DragStartedOnAButtonInsideScrollsAndDoesNotClick) {
  // At position 0 the content's centre is at x = 70 + 600 = 670, and 800 units to its left, 400
  // pixels, is the screen centre, where the button is tapped.
  MakeButton(contentRect->transform(), {-800, 0});
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // The button travels with the content, so the release at x = 170 is still on it. The click must
  // be dropped because a drag began, not because the pointer left.
  Drag(kCentre, kCentre - vec2(100, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(begins, 1);
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.125f, 1e-5f);
}

TEST_F(WidgetInputTest, TouchesOverTheUiAreReported) {
  MakeButton(canvas->transform());
  Press({20, 20}, PointerSource::Touch, 0);
  Step();
  EXPECT_FALSE(UiEventSystem::IsPointerOverUi());
  Press(kCentre, PointerSource::Touch, 1);
  Step();
  // Asking by position works for any finger, so the second touch is found on the button although
  // the first one is on empty screen.
  EXPECT_TRUE(UiEventSystem::IsOverUi(Input::GetTouch(1).position));
  EXPECT_FALSE(UiEventSystem::IsPointerOverUi()) << "the primary pointer is the first finger";
}

}  // namespace
}  // namespace Engine::Testing
