// The colouring section of the real main scene as a player sees it, at 540×960 and on a tall
// 1080×2340 phone: a tap paints the texel under the finger and nothing far from it, the first-time
// banner stays clear of the part's progress bar, and the cat's tiny inner ears, when they are the
// part to paint, each get a ring round them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/PartMarker.h"
#include "game/coloring/StickerColoring.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kChanged = 40;  // summed over the channels: a pixel this far from before was painted

struct Size {
  int width, height;
};

void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

int Difference(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class ColoringScreenshotTest : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(GetParam().width, GetParam().height); !why.empty())
      GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    driver_ = std::make_unique<MainSceneDriver>(window_.scene(), [this](float s) { window_.Run(s); });
    ASSERT_NO_FATAL_FAILURE(driver_->StickAndFrame());
    coloring_ = driver_->sticker().GetComponent<StickerColoring>();
    ASSERT_NE(coloring_, nullptr);
  }

  // The part under a pixel (0: none), and the texture coordinate there.
  int PartAt(vec2 pixel, vec2& coord) const {
    RaycastHit hit;
    if (!driver_->colouring().RaycastSticker(pixel, hit) || hit.gameObject() != &coloring_->gameObject())
      return 0;
    coord = hit.textureCoord;
    const ColoringData& data = *coloring_->GetColoringData();
    const int x = static_cast<int>(coord.x * static_cast<float>(data.MaskWidth()));
    const int y = static_cast<int>(coord.y * static_cast<float>(data.MaskHeight()));
    return data.MaskData[static_cast<size_t>(x + y * data.MaskWidth())];
  }
  Rect ScreenRectOf(const Component& component) const {
    return component.gameObject().GetComponent<RectTransform>()->screenRect();
  }

  GameWindow window_;
  std::unique_ptr<MainSceneDriver> driver_;
  StickerColoring* coloring_ = nullptr;
};

// A point well inside the body (the first part), with more of the body far to its side: a tap there
// paints the texel under it, which shows on screen, and leaves the body a few brushes away as it was.
TEST_P(ColoringScreenshotTest, ATapPaintsTheTexelUnderTheFinger) {
  const vec2 screen(GetParam().width, GetParam().height);
  const float far = screen.x * 0.12f;
  vec2 aimed(-1), coord(0), away(0);
  for (float y = screen.y * 0.3f; y < screen.y * 0.7f && aimed.x < 0; y += 7) {
    for (float x = screen.x * 0.25f; x < screen.x * 0.75f; x += 7) {
      vec2 ignored;
      const float near = screen.x * 0.03f;  // about a brush's radius on screen
      bool inside = PartAt({x + far, y}, ignored) == 1;
      for (const vec2 side : {vec2(near, 0), vec2(-near, 0), vec2(0, near), vec2(0, -near)})
        inside = inside && PartAt(vec2(x, y) + side, ignored) == 1;
      if (inside && PartAt({x, y}, coord) == 1) {
        aimed = vec2(x, y);
        away = vec2(x + far, y);
        break;
      }
    }
  }
  ASSERT_GE(aimed.x, 0) << "no stretch of the body wide enough on screen";
  auto before = window_.Frame();
  driver_->Tap(aimed);
  auto after = window_.Frame();
  ASSERT_TRUE(before && after);
  const auto& painted = driver_->sticker().GetComponent<StickerColoring>()->Layer(2)->mainTexture();
  ASSERT_TRUE(painted);
  EXPECT_EQ(painted
                ->GetPixel(static_cast<int>(coord.x * painted->width()),
                           static_cast<int>(coord.y * painted->height()))
                .a,
            255)
      << "the texel under the finger is painted";
  EXPECT_GT(Difference(GameWindow::PixelAt(*before, aimed), GameWindow::PixelAt(*after, aimed)), kChanged)
      << "and shows painted where the finger is";
  EXPECT_LT(Difference(GameWindow::PixelAt(*before, away), GameWindow::PixelAt(*after, away)), 6)
      << "the body further along is untouched";
}

TEST_P(ColoringScreenshotTest, TheBannerStaysClearOfTheProgressBar) {
  GameManager& game = driver_->game();
  ASSERT_TRUE(game.instructionsUIEG && game.instructionsUIEG->IsVisible()) << "the first level shows it";
  const ColoringSection& colouring = driver_->colouring();
  ASSERT_TRUE(colouring.coloringPartProgress);
  Rect bar = ScreenRectOf(*colouring.coloringPartProgress);
  for (const Transform* child : {colouring.coloringPartProgress->transform().Find("Handle")}) {
    const Rect handle = child->gameObject().GetComponent<RectTransform>()->screenRect();
    bar = Rect::MinMax(glm::min(bar.min(), handle.min()), glm::max(bar.max(), handle.max()));
  }
  const Rect banner = ScreenRectOf(*game.instructionsUIEG);
  const Rect shared = Rect::Intersect(bar, banner);
  EXPECT_TRUE(shared.width <= 0 || shared.height <= 0)
      << "banner " << banner.y << " to " << banner.yMax() << ", bar " << bar.y << " to " << bar.yMax();
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  const Color32 onBar = GameWindow::PixelAt(
      *shot, {bar.x + bar.width * 0.75f, ScreenRectOf(*colouring.coloringPartProgress).center().y});
  EXPECT_TRUE(GameWindow::Near(onBar, Color32(Color::FromHex("#F1F3F5")), 8))
      << "the bar's empty track shows: " << int(onBar.r) << "," << int(onBar.g) << "," << int(onBar.b);
}

// The cat's inner ears are its last part and own under 3 % of it: a ring round each ear, drawn in
// the ring's sunflower, over where each ear is.
TEST_P(ColoringScreenshotTest, EachInnerEarGetsARingWhenTheyAreThePartToPaint) {
  ColoringSection& colouring = driver_->colouring();
  while (coloring_->CurrentPartNumber() < coloring_->PartsCount()) {
    coloring_->FillCurrentPart();
    colouring.CurrentPartIsFilled();
  }
  window_.Run(1.0f);
  ASSERT_TRUE(colouring.partMarker);
  ASSERT_TRUE(colouring.partMarker->IsShown());
  const std::vector<Engine::RectInt> ears =
      coloring_->GetColoringData()->PartPieces(coloring_->PartsCount(), 4);
  ASSERT_EQ(ears.size(), 2u);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  const Transform& marker = colouring.partMarker->transform();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Transform& ring = *marker.GetChild(i);
    ASSERT_TRUE(ring.gameObject().activeSelf());
    const vec2 centre(Camera::main()->WorldToScreenPoint(ring.position()));
    const vec2 edge(Camera::main()->WorldToScreenPoint(ring.position() + Camera::main()->transform().right() *
                                                                             ring.lossyScale().x * 0.5f));
    const float radius = glm::distance(centre, edge);
    ASSERT_GT(radius, 4);
    int sunflower = 0, looked = 0;
    for (float a = 0; a < 6.28f; a += 0.2f, ++looked) {
      const vec2 p = centre + vec2(std::cos(a), std::sin(a)) * radius * 0.93f;  // on the ring's band
      sunflower += GameWindow::Near(GameWindow::PixelAt(*shot, p), Color32(Color::FromHex("#FFD43B")), 40);
    }
    EXPECT_GT(sunflower, looked / 3) << sunflower << " of " << looked << " round the ring";
    // The ear lies inside its ring.
    const ColoringData& data = *coloring_->GetColoringData();
    vec3 ear;
    ASSERT_TRUE(
        coloring_->TextureToWorld(vec2(ears[i].x + ears[i].width * 0.5f, ears[i].y + ears[i].height * 0.5f) /
                                      vec2(data.MaskWidth(), data.MaskHeight()),
                                  ear));
    EXPECT_LT(glm::distance(vec2(Camera::main()->WorldToScreenPoint(ear)), centre), radius * 0.3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ColoringScreenshotTest,
                         ::testing::Values(Size{540, 960}, Size{1080, 2340}));

}  // namespace
}  // namespace Engine::Testing
