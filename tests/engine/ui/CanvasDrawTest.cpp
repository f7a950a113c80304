// What the canvas puts into the overlay batch: quads, colours, clips and fills.
#include "engine/core/Screen.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

// Places one 400 by 200 box in the middle of a 540 by 960 screen, and each test alters its
// components, rebuilds the batch and reads back vertices and commands. The expected pixels come
// from a scale of one half: the box is 200 by 100 pixels, its left edge at (540 - 200) / 2 = 170
// and its bottom at (960 - 100) / 2 = 430, with y growing upwards.
class CanvasDrawTest : public EngineFixture {
 protected:
  CanvasDrawTest() {
    Screen::Set(540, 960);
    canvas = MakeCanvas(scene());
    box = MakeBox(scene(), "Box", canvas->transform(), vec2(0), {400, 200});
    image = box->gameObject().GetComponent<Image>();
    image->color = Color(1, 0.5f, 0, 1);
  }

  // Clearing first matters because several tests build more than once: vertices of an earlier
  // build would otherwise widen Bounds() and shift the command indices.
  void Build() {
    batch.Clear();
    canvas->BuildOverlay(batch);
  }

  // The pixel rectangle that holds every vertex.
  Rect Bounds() const {
    // The corners start inside out so that the first vertex replaces both. An empty batch leaves
    // them that way, so check for emptiness with batch.empty() instead.
    vec2 low(1e9f), high(-1e9f);
    for (const auto& v : batch.vertices()) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    return Rect::MinMax(low, high);
  }

  Canvas* canvas = nullptr;
  RectTransform* box = nullptr;
  Image* image = nullptr;
  OverlayBatch batch;
};

TEST_F(CanvasDrawTest, PlainImageIsOneQuadInItsColourFadedByItsGroups) {
  box->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Build();
  ASSERT_EQ(batch.commands().size(), 1u);
  EXPECT_EQ(batch.commands()[0].indexCount, 6u);
  EXPECT_FALSE(batch.commands()[0].clip.has_value());
  EXPECT_EQ(Bounds(), (Rect{170, 430, 200, 100}));
  // The group's alpha multiplies the image's own, 1 * 0.5, and leaves red, green and blue alone.
  EXPECT_EQ(batch.vertices()[0].color, Color(1, 0.5f, 0, 0.5f));
}

TEST_F(CanvasDrawTest, RoundedImageStaysInsideItsRectangle) {
  image->cornerRadius = 50;
  Build();
  EXPECT_EQ(batch.vertices().size(), 9u * 4u) << "nine slices";
  EXPECT_EQ(Bounds(), (Rect{170, 430, 200, 100}));
  image->cornerRadius = 1000;
  Build();
  EXPECT_EQ(Bounds(), (Rect{170, 430, 200, 100})) << "a radius too big for the rectangle is fitted";
}

TEST_F(CanvasDrawTest, LinearFillClipsToTheFilledPart) {
  struct Case {
    FillMethod method;
    int origin;
    Rect clip;
  };
  image->filled = true;
  image->fillAmount = 0.25f;
  // A quarter of 200 pixels is 50: origin 0 keeps the left end, origin 1 the right, from 370 - 50
  // = 320. Vertically a quarter of 100 is 25, and origin 1 keeps the top, from 530 - 25 = 505.
  for (const Case c : {Case{FillMethod::Horizontal, 0, {170, 430, 50, 100}},
                       Case{FillMethod::Horizontal, 1, {320, 430, 50, 100}},
                       Case{FillMethod::Vertical, 1, {170, 505, 200, 25}}}) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    Build();
    ASSERT_EQ(batch.commands().size(), 1u);
    ASSERT_TRUE(batch.commands()[0].clip.has_value());
    EXPECT_EQ(*batch.commands()[0].clip, c.clip);
  }
  image->fillAmount = 0;
  Build();
  EXPECT_TRUE(batch.empty());
}

TEST_F(CanvasDrawTest, RadialFillSweepsFromItsOrigin) {
  image->filled = true;
  image->fillMethod = FillMethod::Radial360;
  image->fillOrigin = 0;  // from the bottom
  image->fillAmount = 0.25f;
  Build();
  // Clockwise from the bottom a quarter turn covers the lower-left quarter: from 6 to 9 o'clock.
  EXPECT_EQ(Bounds(), (Rect{170, 430, 100, 50}));
  image->fillClockwise = false;
  Build();
  EXPECT_EQ(Bounds(), (Rect{270, 430, 100, 50}));
  // 0.8 of a turn is 288 degrees: anticlockwise from the bottom it passes right, top and, at 270,
  // left, so the bounds are the whole rectangle although a wedge at the lower left stays empty.
  image->fillAmount = 0.8f;
  Build();
  EXPECT_EQ(Bounds(), (Rect{170, 430, 200, 100}));
  EXPECT_EQ(batch.commands()[0].texture, nullptr) << "a square-cornered sweep is plain colour";
  image->cornerRadius = 50;
  Build();
  EXPECT_NE(batch.commands()[0].texture, nullptr) << "a rounded one sweeps over the soft disc: a pie";
}

TEST_F(CanvasDrawTest, MaskClipsAndLaterSiblingsDrawOnTop) {
  box->gameObject().AddComponent<RectMask>();
  RectTransform* label = MakeBox(scene(), "Label", box->transform(), vec2(0), {400, 200});
  // With its Image left on, the label would add a quad of its own to the commands counted below.
  scene().Destroy(label->gameObject().GetComponent<Image>());
  Step();
  auto* text = label->gameObject().AddComponent<Text>();
  text->text = "Hi";
  Build();
  ASSERT_EQ(batch.commands().size(), 2u);
  EXPECT_EQ(batch.commands()[0].texture, nullptr) << "the image first";
  EXPECT_EQ(batch.commands()[1].texture, text->face().atlas());
  ASSERT_TRUE(batch.commands()[1].clip.has_value());
  EXPECT_EQ(*batch.commands()[1].clip, (Rect{170, 430, 200, 100}));
}

TEST_F(CanvasDrawTest, TaggedTextKeepsItsColourAndTheRestTakesTheLabels) {
  scene().Destroy(image);
  Step();
  auto* text = box->gameObject().AddComponent<Text>();
  text->color = Color::FromHex("#343A40");
  text->text = "A<color=#FF0000>B</color>";
  Build();
  // Two glyphs of four vertices each: the tags themselves draw nothing, and vertex 4 is the first
  // of the B.
  ASSERT_EQ(batch.vertices().size(), 8u);
  EXPECT_EQ(batch.vertices()[0].color, text->color);
  EXPECT_EQ(batch.vertices()[4].color, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Engine::Testing
