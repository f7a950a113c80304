/*
 * Checks how a canvas turns anchored rectangles into screen pixels and which graphic a pointer
 * position then hits. The tests build boxes under a canvas, call Step to run a frame with its
 * layout, and then read screenRect or ask UiEventSystem. Those answers come from the last layout,
 * so a changed field is followed by a Step before the next question. At 540×960 one canvas unit is
 * half a pixel, and y grows upwards.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class CanvasTest : public EngineFixture {
 protected:
  // The screen size is shared by the whole process, so it is set before a test and put back after
  // one that changed it.
  CanvasTest() { Screen::Set(540, 960); }
  ~CanvasTest() override { Screen::Set(540, 960); }
};

// The inputs are in canvas units, the expected rectangle in screen pixels measured from the
// bottom-left corner.
struct LayoutCase {
  const char* name;
  glm::ivec2 screen;
  vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Rect pixels;
};

TEST_F(CanvasTest, PlacesRectanglesInPixelsForEveryScreenShape) {
  // Third case, worked through: the canvas is 1080×1920 units, so the pivot lies at (40, 1920 -
  // 60) = (40, 1860). The box hangs below it from y = 1740, and halving gives x 20, y 870, size
  // 150×60. In the last case the height sets the scale, 960 / 1920 = 0.5, and the spare width goes
  // to the sides: (1920 - 540) / 2 = 690.
  const LayoutCase cases[] = {
      {"centred box at half scale",
       {540, 960},
       vec2(0.5f),
       vec2(0.5f),
       vec2(0.5f),
       {200, 100},
       {0, 0},
       {220, 455, 100, 50}},
      {"stretched with insets",
       {540, 960},
       vec2(0),
       vec2(1),
       vec2(0.5f),
       {-100, -200},
       {0, 0},
       {25, 50, 490, 860}},
      {"top-left corner, pivot top-left",
       {540, 960},
       {0, 1},
       {0, 1},
       {0, 1},
       {300, 120},
       {40, -60},
       {20, 870, 150, 60}},
      {"tall phone keeps full width, top anchor follows",
       {1080, 2340},
       {0.5f, 1},
       {0.5f, 1},
       {0.5f, 1},
       {400, 100},
       {0, -20},
       {340, 2220, 400, 100}},
      {"wide window fits the height",
       {1920, 960},
       vec2(0.5f),
       vec2(0.5f),
       vec2(0.5f),
       {1080, 1920},
       {0, 0},
       {690, 0, 540, 960}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::Set(c.screen.x, c.screen.y);
    Canvas* canvas = MakeCanvas(scene());
    // The position and size given here are placeholders; the fields set below replace them before
    // the first layout.
    RectTransform* box = MakeBox(scene(), "Box", canvas->transform(), vec2(0), vec2(1));
    box->anchorMin = c.anchorMin;
    box->anchorMax = c.anchorMax;
    box->pivot = c.pivot;
    box->sizeDelta = c.sizeDelta;
    box->anchoredPosition = c.position;
    Step();
    const Rect got = box->screenRect();
    EXPECT_NEAR(got.x, c.pixels.x, 0.01f);
    EXPECT_NEAR(got.y, c.pixels.y, 0.01f);
    EXPECT_NEAR(got.width, c.pixels.width, 0.01f);
    EXPECT_NEAR(got.height, c.pixels.height, 0.01f);
    // Destruction takes effect at the end of a frame, so the Step after it keeps this canvas out
    // of the next case.
    scene().Destroy(&canvas->gameObject());
    Step();
  }
}

TEST_F(CanvasTest, ScaleActsAboutThePivotAndCarriesToChildren) {
  Canvas* canvas = MakeCanvas(scene());
  RectTransform* panel = MakeBox(scene(), "Panel", canvas->transform(), vec2(0), {400, 400});
  RectTransform* child = MakeBox(scene(), "Child", panel->transform(), {100, 0}, {100, 100});
  panel->transform().localScale = vec3(0.5f, 0.5f, 1);
  Step();
  // The panel shrinks about the screen centre (270, 480); its child's offset halves with it.
  EXPECT_EQ(panel->screenRect(), (Rect{220, 430, 100, 100}));
  // The offset of 100 units is 50 pixels, halved by the panel to 25, so the child's centre is at x
  // = 295. Its side shrinks from 50 to 25 pixels, which puts the left edge at 282.5.
  EXPECT_EQ(child->screenRect(), (Rect{282.5f, 467.5f, 25, 25}));
}

TEST_F(CanvasTest, HitsTheTopmostGraphicThatTakesPointers) {
  Canvas* canvas = MakeCanvas(scene());
  RectTransform* back = MakeBox(scene(), "Back", canvas->transform(), vec2(0), {600, 600});
  RectTransform* front = MakeBox(scene(), "Front", canvas->transform(), vec2(0), {200, 200});
  // Back covers x from 120 to 420 and Front, the later sibling and so on top, 220 to 320. The edge
  // point at 390 therefore lies on Back alone.
  const vec2 centre(270, 480), edge(270 + 120, 480);
  Step();
  EXPECT_EQ(UiEventSystem::Raycast(centre), &front->gameObject());
  EXPECT_EQ(UiEventSystem::Raycast(edge), &back->gameObject());
  EXPECT_EQ(UiEventSystem::Raycast({5, 5}), nullptr);

  front->gameObject().GetComponent<Image>()->raycastTarget = false;
  Step();
  EXPECT_EQ(UiEventSystem::Raycast(centre), &back->gameObject());

  // The image takes pointers again, so that only the group can be what lets the next ray through.
  front->gameObject().GetComponent<Image>()->raycastTarget = true;
  front->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Step();
  EXPECT_EQ(UiEventSystem::Raycast(centre), &back->gameObject());

  // Front still lets rays through, so with Back faded nothing is left to hit at the centre.
  back->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
  Step();
  EXPECT_FALSE(UiEventSystem::IsOverUi(centre)) << "a fully faded branch is not hit";
  back->anchoredPosition = {100, 0};
  Step();
  EXPECT_FLOAT_EQ(back->screenRect().x, 170)
      << "but it is still laid out, for code that reads its rectangles";

  back->gameObject().SetActive(false);
  // Alpha is restored so that being inactive is the only reason for the miss; the edge point would
  // still lie on the moved box, which spans 170 to 470.
  back->gameObject().GetComponent<CanvasGroup>()->alpha = 1;
  Step();
  EXPECT_FALSE(UiEventSystem::IsOverUi(edge)) << "an inactive object is not hit";
}

TEST_F(CanvasTest, MaskClipsHitsAndHigherCanvasWins) {
  Canvas* low = MakeCanvas(scene(), "Low");
  RectTransform* viewport = MakeBox(scene(), "Viewport", low->transform(), vec2(0), {200, 200});
  viewport->gameObject().AddComponent<RectMask>();
  // The viewport's own image must not answer, or a hit could come from it instead of from its
  // child.
  viewport->gameObject().GetComponent<Image>()->raycastTarget = false;
  RectTransform* wide = MakeBox(scene(), "Wide", viewport->transform(), vec2(0), {1000, 100});
  Step();
  EXPECT_EQ(UiEventSystem::Raycast({270, 480}), &wide->gameObject());
  // x = 420 is inside Wide, which spans 20 to 520, but past the mask's right edge at 320.
  EXPECT_EQ(UiEventSystem::Raycast({270 + 150, 480}), nullptr) << "outside the mask";

  Canvas* high = MakeCanvas(scene(), "High");
  RectTransform* cover = MakeBox(scene(), "Cover", high->transform(), vec2(0), {100, 100});
  // Low keeps its default order, which has to lie between the 5 and the -5 tried here.
  high->sortingOrder = 5;
  Step();
  EXPECT_EQ(UiEventSystem::Raycast({270, 480}), &cover->gameObject());
  high->sortingOrder = -5;
  Step();
  EXPECT_EQ(UiEventSystem::Raycast({270, 480}), &wide->gameObject());
}

TEST_F(CanvasTest, DestroyedGraphicIsNoLongerHitBeforeTheNextLayout) {
  Canvas* canvas = MakeCanvas(scene());
  RectTransform* box = MakeBox(scene(), "Box", canvas->transform(), vec2(0), {200, 200});
  // This frame lays the box out, so that there is a node at the centre to go stale.
  Step();
  scene().Destroy(&box->gameObject());
  Step();
  // Destroyed at the end of the frame, after that frame's layout: the stale node must not be used.
  EXPECT_FALSE(UiEventSystem::IsOverUi({270, 480}));
}

}  // namespace
}  // namespace Engine::Testing
