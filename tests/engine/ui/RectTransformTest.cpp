/*
 * Checks the conversion between a rectangle's pivot and screen pixels in both directions. The
 * tests call Layout on the canvas directly instead of running frames, which lets them read a
 * position between a move and the next layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class RectTransformTest : public EngineFixture {
 protected:
  RectTransformTest() { Screen::Set(540, 960); }
  ~RectTransformTest() override { Screen::Set(540, 960); }
};

// Positions pass through several scales and back, so they are compared to a thousandth of a pixel,
// not exactly.
void ExpectNear(vec2 actual, vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Icons fly over the UI in screen pixels: the pivot must land where it was sent, whatever the anchors,
// the pivot and the scales above it, and read back before the next layout.
TEST_F(RectTransformTest, PivotGoesToTheScreenPixelItWasSentTo) {
  struct Case {
    const char* name;
    vec2 anchorMin, anchorMax, pivot;
    vec3 parentScale;
  };
  const Case cases[] = {
      {"centred", vec2(0.5f), vec2(0.5f), vec2(0.5f), vec3(1)},
      {"corner anchor, corner pivot", {0, 1}, {0, 1}, {0, 1}, vec3(1)},
      {"stretched, scaled parent", vec2(0.2f), vec2(0.8f), {0.3f, 0.7f}, vec3(1.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas(scene());
    RectTransform* holder = MakeBox(scene(), "holder", canvas->transform(), {100, -200}, {600, 800});
    holder->transform().localScale = c.parentScale;
    RectTransform* icon = MakeBox(scene(), "icon", holder->transform(), {0, 0}, {80, 80});
    icon->anchorMin = c.anchorMin;
    icon->anchorMax = c.anchorMax;
    icon->pivot = c.pivot;
    canvas->Layout();

    icon->SetPivotScreenPosition({123, 456});
    ExpectNear(icon->PivotScreenPosition(), {123, 456});
    canvas->Layout();
    const Rect pixels = icon->screenRect();
    // The pivot is worked out again from the laid-out rectangle, independently of
    // PivotScreenPosition. With the corner pivot (0, 1) the icon is 40 pixels wide and high, so
    // its minimum must be (123, 416), and adding (0, 40) gives the target.
    ExpectNear(pixels.min() + pixels.size() * c.pivot, {123, 456});
  }
}

TEST_F(RectTransformTest, ACanvasRootReportsItsPivotAndIgnoresMoves) {
  Canvas* canvas = MakeCanvas(scene());
  canvas->Layout();
  // The move must have no effect: the root's pivot stays in the middle of the 540×960 screen.
  canvas->rectTransform().SetPivotScreenPosition({5, 5});
  ExpectNear(canvas->rectTransform().PivotScreenPosition(), {270, 480});
}

}  // namespace
}  // namespace Engine::Testing
