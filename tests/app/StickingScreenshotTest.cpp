// The sticking section of the real main scene in a real window: while the sticker can be dragged the
// surface's rectangle is outlined on the wall; once stuck, the sticker shows on the wall and the
// outline is gone; after a restart the sticker is on the wall again. Its controls are drawn in their
// palette colours only while the sticker can be placed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/UiPalette.h"
#include "platform/UiScreens.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kWallTolerance = 6;  // per channel, of 255: the wall is one flat lit colour
constexpr int kMarked = 12;        // per channel: a pixel this far from the wall is not the wall

class StickingScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    driver_ = std::make_unique<MainSceneDriver>(window_.scene(), [this](float s) { window_.Run(s); });
  }

  StickingSurface& surface() { return *driver_->game().GetCurrentChapterStickingSurface(); }
  // The pixel of a point of the surface's plane (x, z in its local space).
  vec2 OnSurface(float x, float z) {
    return vec2(Camera::main()->WorldToScreenPoint(surface().transform().TransformPoint(vec3(x, 0, z))));
  }
  // The darkest pixel across the left edge of the surface's rectangle, at its middle.
  static Color32 DarkestAcross(const Texture& shot, vec2 at) {
    Color32 darkest(255, 255, 255, 255);
    for (int dx = -3; dx <= 3; ++dx) {
      const Color32 c = GameWindow::PixelAt(shot, at + vec2(dx, 0));
      if (c.r + c.g + c.b < darkest.r + darkest.g + darkest.b) darkest = c;
    }
    return darkest;
  }
  static bool Marked(Color32 got, Color32 wall) { return !GameWindow::Near(got, wall, kMarked); }

  // The sticker's rectangle on screen is mostly its artwork, with the wall all around it.
  static void ExpectOnTheWall(const Texture& shot, const GameObject& sticker, Color32 wall) {
    const Bounds bounds = sticker.GetComponent<MeshRenderer>()->bounds();
    const vec2 low(Camera::main()->WorldToScreenPoint(bounds.min()));
    const vec2 high(Camera::main()->WorldToScreenPoint(bounds.max()));
    const vec2 from = glm::min(low, high), to = glm::max(low, high);
    ASSERT_GT(to.x - from.x, 20.0f) << "the sticker is too small on screen to judge";
    int marked = 0, samples = 0;
    for (float y = from.y; y < to.y; y += 2) {
      for (float x = from.x; x < to.x; x += 2, ++samples)
        marked += Marked(GameWindow::PixelAt(shot, {x, y}), wall);
    }
    EXPECT_GT(marked, samples / 4) << marked << " of " << samples
                                   << " pixels of the sticker differ from the wall";
    const vec2 centre = (from + to) * 0.5f, half = (to - from) * 0.5f;
    for (const vec2 side : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) {
      const vec2 beside = centre + side * (half + vec2(12));
      EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(shot, beside), wall, kWallTolerance))
          << "wall beside the sticker at " << beside.x << "," << beside.y;
    }
  }

  // A point on a control's face clear of its label or icon: a sixteenth of the way in from its left edge.
  Color32 FaceColour(const Texture& shot, const std::string& control) {
    const Rect rect = driver_->Control(control + "/Face").GetComponent<RectTransform>()->screenRect();
    return GameWindow::PixelAt(shot, {rect.x + rect.width * 0.06f, rect.center().y});
  }

  GameWindow window_;
  std::unique_ptr<MainSceneDriver> driver_;
};

TEST_F(StickingScreenshotTest, TheControlsAreDrawnInTheirColoursOnlyWhileTheStickerCanBePlaced) {
  const std::vector<std::string>& holds = MainSceneDriver::kHoldControls;
  const auto expectNoControls = [&](const Texture& shot) {
    for (const std::string& control : holds)
      EXPECT_FALSE(GameWindow::Near(FaceColour(shot, control), Color32(UiPalette::kCloud), kWallTolerance))
          << control;
    EXPECT_FALSE(
        GameWindow::Near(FaceColour(shot, "NextBTN"), Color32(UiPalette::kSunflower), kWallTolerance));
  };
  window_.Run(0.5f);
  auto peeling = window_.Frame();
  ASSERT_TRUE(peeling);
  {
    SCOPED_TRACE("while peeling");
    expectNoControls(*peeling);
  }
  ASSERT_NO_FATAL_FAILURE(driver_->PeelAndLand());
  driver_->Drag({270, 560}, {300, 560});
  window_.Run(0.5f);
  auto placing = window_.Frame();
  ASSERT_TRUE(placing);
  for (const std::string& control : holds)
    EXPECT_TRUE(GameWindow::Near(FaceColour(*placing, control), Color32(UiPalette::kCloud), kWallTolerance))
        << control;
  const Color32 next = FaceColour(*placing, "NextBTN");
  EXPECT_TRUE(GameWindow::Near(next, Color32(UiPalette::kSunflower), kWallTolerance))
      << int(next.r) << "," << int(next.g) << "," << int(next.b);
  driver_->Tap(driver_->ControlCentre("NextBTN"));
  window_.Run(0.5f);
  auto stuck = window_.Frame();
  ASSERT_TRUE(stuck);
  SCOPED_TRACE("once stuck");
  expectNoControls(*stuck);
}

TEST_F(StickingScreenshotTest, TheOutlineShowsWhileDraggingAndTheStuckStickerSitsOnTheWall) {
  ASSERT_NO_FATAL_FAILURE(driver_->PeelAndLand());
  const vec2 grab(270, 560);
  driver_->Drag(grab, grab + vec2(60, 40));
  window_.Run(0.5f);
  const vec2 extents = surface().Extents();
  const vec2 leftEdge = OnSurface(-extents.x, 0);
  const vec2 farWall = OnSurface(-extents.x * 0.7f, -extents.y * 0.6f);  // away from the sticker
  auto dragging = window_.Frame();
  ASSERT_TRUE(dragging);
  const Color32 wall = GameWindow::PixelAt(*dragging, farWall);
  EXPECT_TRUE(Marked(DarkestAcross(*dragging, leftEdge), wall)) << "the outline of the allowed area";
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*dragging, leftEdge + vec2(20, 0)), wall, kWallTolerance));

  driver_->Tap(driver_->ControlCentre("NextBTN"));
  auto stuck = window_.Frame();
  ASSERT_TRUE(stuck);
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*stuck, farWall), wall, kWallTolerance));
  EXPECT_TRUE(GameWindow::Near(DarkestAcross(*stuck, leftEdge), wall, kWallTolerance)) << "no outline";
  ExpectOnTheWall(*stuck, driver_->sticker(), wall);

  // A restart rebuilds it as its low-detail model at the same place, seen from the wall's view with
  // the new level's banner out of the way.
  const vec3 stuckAt = driver_->sticker().transform().position();
  window_.runtime().store().SetInt("COMPLETED_STICKERS_COUNT", 1);  // its colouring completes
  window_.runtime().ReloadScene();
  window_.Run(2.0f);  // the new level's own view change is over
  // A returning player starts on the level selection, whose board covers the room: the home screen
  // leaves the wall in view.
  UiScreens::Instance()->ShowMenu(driver_->game().homeScreenMENU.get());
  KeloUtilities::GlobalCamMan::ChangeView(driver_->game().GetCurrentChapterCamView(), 0, 0);
  driver_->game().HideInstructions();
  window_.Run(0.6f);
  ASSERT_EQ(surface().transform().childCount(), 1);
  GameObject& rebuilt = surface().transform().GetChild(0)->gameObject();
  EXPECT_NEAR(glm::distance(rebuilt.transform().position(), stuckAt), 0, 1e-4f);
  auto restarted = window_.Frame();
  ASSERT_TRUE(restarted);
  ExpectOnTheWall(*restarted, rebuilt,
                  GameWindow::PixelAt(*restarted, OnSurface(-extents.x * 0.7f, -extents.y * 0.6f)));
}

}  // namespace
}  // namespace Engine::Testing
