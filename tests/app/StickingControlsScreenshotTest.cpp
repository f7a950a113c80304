// The sticking controls as a player sees them, at the default 540×960 and on a tall 1080×2340 phone:
// every hold button and the next button sit on their deck, with the deck's own colour all round
// them (so no control is seen against the table or the backing paper), the deck stays clear of the
// wall's sticking area, and the sticker on the wall is big enough to judge where it goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kTolerance = 6;  // per channel, of 255
constexpr float kRing = 8;     // pixels outside a control where its surroundings are looked at

struct Size {
  int width, height;
};

void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

class StickingControlsScreenshotTest : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(GetParam().width, GetParam().height); !why.empty())
      GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    driver_ = std::make_unique<MainSceneDriver>(window_.scene(), [this](float s) { window_.Run(s); });
  }

  Rect ScreenRect(const std::string& control) const {
    return driver_->Control(control).GetComponent<RectTransform>()->screenRect();
  }
  // The rectangle around the projected corners of `bounds`.
  static Rect Projected(const Bounds& bounds) {
    vec2 low(1e9f), high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
      const vec2 pixel(Camera::main()->WorldToScreenPoint(bounds.Corner(corner)));
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
    return Rect::MinMax(low, high);
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1 && inner.xMax() <= outer.xMax() + 1 && inner.y >= outer.y - 1 &&
           inner.yMax() <= outer.yMax() + 1;
  }

  GameWindow window_;
  std::unique_ptr<MainSceneDriver> driver_;
};

TEST_P(StickingControlsScreenshotTest, TheControlsSitOnTheirDeckClearOfTheTableAndTheWall) {
  ASSERT_NO_FATAL_FAILURE(driver_->PeelAndLand());
  const vec2 screen(GetParam().width, GetParam().height);
  driver_->Drag(screen * vec2(0.5f, 0.55f), screen * vec2(0.56f, 0.55f));
  window_.Run(1.5f);  // the next button has come in
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  const Rect deck = ScreenRect("Deck");
  const Color32 deckColour = GameWindow::PixelAt(*shot, {deck.center().x, deck.yMax() - 20});
  std::vector<std::string> controls = MainSceneDriver::kHoldControls;
  controls.push_back("NextBTN");
  std::vector<Rect> rects;
  for (const std::string& control : controls) rects.push_back(ScreenRect(control));
  const auto onAControl = [&](vec2 p) {
    for (const Rect& r : rects) {
      if (p.x >= r.x - 2 && p.x <= r.xMax() + 2 && p.y >= r.y - 2 && p.y <= r.yMax() + 2) return true;
    }
    return false;
  };
  for (size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(controls[i]);
    const Rect& r = rects[i];
    EXPECT_TRUE(Inside(r, deck)) << "on the deck";
    int looked = 0, deckAround = 0;
    for (float t = 0; t <= 1; t += 0.05f) {
      for (const vec2 p :
           {vec2(r.x + r.width * t, r.y - kRing), vec2(r.x + r.width * t, r.yMax() + kRing),
            vec2(r.x - kRing, r.y + r.height * t), vec2(r.xMax() + kRing, r.y + r.height * t)}) {
        if (onAControl(p) || p.y < 0) continue;
        ++looked;
        deckAround += GameWindow::Near(GameWindow::PixelAt(*shot, p), deckColour, kTolerance);
      }
    }
    ASSERT_GT(looked, 20);
    EXPECT_EQ(deckAround, looked) << "every pixel round it is the deck's";
  }
  // The deck covers what of the table lies behind it; the wall's area stays in view above it.
  const StickingSurface& surface = *driver_->game().GetCurrentChapterStickingSurface();
  const vec2 extents = surface.Extents();
  const Transform& wall = surface.transform();
  vec2 areaLow(1e9f);
  for (const vec3 corner : {vec3(-extents.x, 0, -extents.y), vec3(extents.x, 0, -extents.y)}) {
    areaLow = glm::min(areaLow, vec2(Camera::main()->WorldToScreenPoint(wall.TransformPoint(corner))));
  }
  EXPECT_GT(areaLow.y, deck.yMax()) << "the deck leaves the whole sticking area in view";
  const Rect sticker = Projected(driver_->sticker().GetComponent<MeshRenderer>()->bounds());
  EXPECT_GT(sticker.width, 0.2f * screen.x) << "the sticker is big enough to judge its place";
}

INSTANTIATE_TEST_SUITE_P(Screens, StickingControlsScreenshotTest,
                         ::testing::Values(Size{540, 960}, Size{1080, 2340}));

}  // namespace
}  // namespace Engine::Testing
