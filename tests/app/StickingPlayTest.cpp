// The sticking section of the real main scene, played with real pointer events on its real controls:
// the drag, the hold buttons, the clamp at the surface's edges, the next button that saves the
// sticker, a restart that puts it back on the wall as its low-detail model, and controls that are
// drawn and pressable only while the sticker can be placed.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/flow/StickerData.h"
#include "game/peeling/StickerPeeling.h"
#include "tests/app/support/MainSceneDriver.h"
#include "tests/app/support/MainSceneFixture.h"

namespace Engine::Testing {
namespace {

class StickingPlayTest : public MainSceneFixture {
 protected:
  StickingPlayTest() {
    ColoringDataFile::Register(baked);
    Screen::Set(540, 960);
    runtime().SetSceneLoader(MainSceneDriver::Build);
    runtime().LoadScene();
  }

  StickingSurface& surface() { return *driver.game().GetCurrentChapterStickingSurface(); }
  // The allowed range of the sticker's centre on the surface: its extents less half the sticker.
  vec2 AllowedRange() {
    const vec2 size = driver.sticker().GetComponent<StickerData>()->BoundSize() * surface().StickersScale();
    return surface().Extents() - size * 0.5f;
  }
  vec3 Local() { return driver.sticker().transform().localPosition; }
  float TurnedDegrees() { return EulerAngles(driver.sticker().transform().localRotation).y; }

  // Whether any graphic of the control (its own or one below it) is drawn, as the window's overlay
  // pass builds it after the frame's updates.
  static bool Drawn(const Component& control) {
    for (Canvas* canvas : UiEventSystem::canvases()) {
      OverlayBatch batch;
      canvas->BuildOverlay(batch);
      for (const Canvas::Node& node : canvas->nodes()) {
        for (const Transform* t = &node.graphic->transform(); t; t = t->parent()) {
          if (t == &control.transform()) return true;
        }
      }
    }
    return false;
  }
  Button& Control(const std::string& name) { return *driver.Control(name).GetComponent<Button>(); }

  MainSceneDriver driver{scene(), [this](float seconds) { StepFor(seconds); }};
};

TEST_F(StickingPlayTest, TheStickerIsDraggedTurnedClampedStuckAndBackAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(driver.PeelAndLand());
  const vec2 wall(270, 560);               // a point on the wall clear of every control
  driver.Drag(wall, wall + vec2(54, 48));  // a tenth of the width, a twentieth of the height
  EXPECT_NEAR(Local().x, 0.1f * driver.sticking().movementSpeed, 1e-3f);
  EXPECT_NEAR(Local().z, 0.05f * driver.sticking().movementSpeed, 1e-3f);
  EXPECT_EQ(Local().y, 0.0f);

  driver.Hold(driver.ControlCentre("RotateLeftBTN"), 1.0f);
  EXPECT_NEAR(std::abs(std::remainder(TurnedDegrees(), 360.0f)), driver.sticking().rotationSpeed, 0.8f);
  // A held nudge moves at its steady pace; held long enough, it reaches the edge and stays there.
  const float before = Local().x;
  driver.Hold(driver.ControlCentre("RightBTN"), 0.5f);
  EXPECT_NEAR(Local().x - before, 0.5f * driver.sticking().nudgeSpeed * driver.sticking().movementSpeed,
              0.02f);
  driver.Hold(driver.ControlCentre("RightBTN"), 20);
  driver.Hold(driver.ControlCentre("DownBTN"), 20);
  EXPECT_NEAR(Local().x, AllowedRange().x, 1e-4f);
  EXPECT_NEAR(Local().z, -AllowedRange().y, 1e-4f);
  driver.Drag(wall, wall + vec2(-2000, 3000));
  EXPECT_NEAR(Local().x, -AllowedRange().x, 1e-4f);
  EXPECT_NEAR(Local().z, AllowedRange().y, 1e-4f);
  EXPECT_EQ(Local().y, 0.0f) << "dragging never lifts it off the wall";

  const vec3 stuckAt = Local();
  const quat stuckTurn = driver.sticker().transform().localRotation;
  StepFor(0.5f);  // the next button shows after the first drag
  driver.Tap(driver.ControlCentre("NextBTN"));
  EXPECT_FALSE(driver.sticking().IsActive());
  const auto saved = nlohmann::json::parse(store().GetString(surface().StoreKey()));
  ASSERT_EQ(saved["stickers"], nlohmann::json::parse(R"(["Cat"])"));
  const auto& p = saved["stickerLocalPositions"][0];
  EXPECT_NEAR(glm::distance(vec3(p["x"], p["y"], p["z"]), stuckAt), 0, 1e-5f);
  const auto& r = saved["stickerLocalRotations"][0];
  EXPECT_NEAR(std::abs(glm::dot(quat(r["w"], r["x"], r["y"], r["z"]), stuckTurn)), 1, 1e-5f);

  // The level's colouring completes (its sticker stays for good), and the game restarts.
  store().SetInt("COMPLETED_STICKERS_COUNT", 1);
  runtime().ReloadScene();
  Step();
  const Transform& wallSurface = surface().transform();
  ASSERT_EQ(wallSurface.childCount(), 1);
  const Transform& rebuilt = *wallSurface.GetChild(0);
  EXPECT_EQ(rebuilt.gameObject().name, "Cat(Clone)");
  EXPECT_EQ(rebuilt.gameObject().GetComponent<StickerPeeling>(), nullptr) << "the low-detail model";
  const auto* renderer = rebuilt.gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->materials().front()->mainTexture(), nullptr);
  EXPECT_EQ(renderer->materials().front()->mainTexture()->name, "StickerTextures/Cat/WallArtwork");
  EXPECT_NEAR(glm::distance(rebuilt.localPosition, stuckAt), 0, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(rebuilt.localRotation, stuckTurn)), 1, 1e-5f);
  EXPECT_EQ(rebuilt.localScale, vec3(surface().StickersScale()));
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// Each hold button does what its icon shows, as the player sees it: the curved arrows turn the
// sticker counter-clockwise and clockwise on screen, the straight arrows move it that way on screen.
TEST_F(StickingPlayTest, EachHoldButtonDoesWhatItsIconShowsOnScreen) {
  ASSERT_NO_FATAL_FAILURE(driver.PeelAndLand());
  const Camera& camera = *Camera::main();
  const auto pixel = [&](vec3 local) {
    return vec2(camera.WorldToScreenPoint(driver.sticker().transform().TransformPoint(local)));
  };
  // The screen angle of the sticker's own +x axis, counter-clockwise from screen right (y up).
  const auto screenAngle = [&] {
    const vec2 axis = pixel(vec3(0.3f, 0, 0)) - pixel(vec3(0));
    return glm::degrees(std::atan2(axis.y, axis.x));
  };
  struct Case {
    const char* control;
    float turn;  // + counter-clockwise on screen
    vec2 move;   // pixels, screen y up
  };
  for (const Case& c :
       {Case{"RotateLeftBTN", 1, {0, 0}}, Case{"RotateRightBTN", -1, {0, 0}}, Case{"LeftBTN", 0, {-1, 0}},
        Case{"RightBTN", 0, {1, 0}}, Case{"UpBTN", 0, {0, 1}}, Case{"DownBTN", 0, {0, -1}}}) {
    SCOPED_TRACE(c.control);
    const float angle = screenAngle();
    const vec2 at = pixel(vec3(0));
    driver.Hold(driver.ControlCentre(c.control), 0.4f);
    const float turned = std::remainder(screenAngle() - angle, 360.0f);
    const vec2 moved = pixel(vec3(0)) - at;
    if (c.turn != 0) {
      EXPECT_GT(turned * c.turn, 5) << turned;
      EXPECT_LT(glm::length(moved), 1) << "a turn does not move it";
    } else {
      EXPECT_GT(glm::dot(moved, c.move), 10) << moved.x << "," << moved.y;
      EXPECT_LT(std::abs(moved.x * c.move.y - moved.y * c.move.x), 1) << "straight that way";
      EXPECT_LT(std::abs(turned), 0.1f);
    }
  }
}

TEST_F(StickingPlayTest, TheAllowedAreaShowsOnlyWhileTheStickerCanBeDragged) {
  const GameObject* outline = scene().Find("StickingAreaOutline");
  ASSERT_NE(outline, nullptr);
  StepFor(0.5f);
  EXPECT_FALSE(outline->activeSelf()) << "not while peeling";
  ASSERT_NO_FATAL_FAILURE(driver.PeelAndLand());
  EXPECT_TRUE(outline->activeSelf());
  driver.Drag({270, 560}, {300, 560});
  StepFor(0.5f);
  driver.Tap(driver.ControlCentre("NextBTN"));
  EXPECT_FALSE(outline->activeSelf()) << "gone once the sticker is stuck";
}

TEST_F(StickingPlayTest, TheControlsAreOnlyDrawnAndPressableWhileTheStickerCanBePlaced) {
  const std::vector<std::string>& holds = MainSceneDriver::kHoldControls;
  std::vector<std::string> pressed;
  for (const std::string& name : holds)
    Control(name).onPressed.AddListener([&pressed, name] { pressed.push_back(name); });
  const auto expectAllHidden = [&] {
    for (const std::string& name : holds) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(Drawn(Control(name)));
      EXPECT_FALSE(UiEventSystem::IsOverUi(driver.ControlCentre(name)));
    }
    EXPECT_FALSE(Drawn(Control("NextBTN")));
    EXPECT_FALSE(UiEventSystem::IsOverUi(driver.ControlCentre("NextBTN")));
  };
  StepFor(0.5f);
  {
    SCOPED_TRACE("while peeling");
    expectAllHidden();
  }
  ASSERT_NO_FATAL_FAILURE(driver.PeelAndLand());
  StepFor(0.5f);
  EXPECT_FALSE(Drawn(Control("NextBTN"))) << "on the guided first level it waits for the first drag";
  for (const std::string& name : holds) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Drawn(Control(name)));
    driver.Tap(driver.ControlCentre(name));
  }
  EXPECT_EQ(pressed, holds);
  StepFor(0.5f);
  EXPECT_FALSE(Drawn(Control("NextBTN"))) << "taps nudge it too little to count as a drag";
  driver.Hold(driver.ControlCentre("LeftBTN"), 0.5f);
  StepFor(0.5f);
  EXPECT_TRUE(Drawn(Control("NextBTN"))) << "a held nudge moves the sticker as a drag does";
  driver.Tap(driver.ControlCentre("NextBTN"));
  StepFor(0.5f);
  SCOPED_TRACE("once stuck");
  expectAllHidden();
}

}  // namespace
}  // namespace Engine::Testing
