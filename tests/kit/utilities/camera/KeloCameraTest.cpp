/*
 * Drives a camera rig on a 500 × 1000 screen through view framing, glides, shakes and flashes, and
 * compares transform, field of view and callbacks with values worked out by hand. The fixture
 * places the camera 20 units in front of the origin; View makes rectangles there for CoverView to
 * frame. With a duration of zero the result is read straight after the call, while timed effects
 * are advanced by Step in fixed slices of seconds. Later tests reach the same rig through
 * GlobalCamMan, a KeloCameraView and a CameraController.
 */
#include "kit/utilities/camera/KeloCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "kit/utilities/camera/CameraController.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using Engine::vec3;
using Cover = KeloCamera::CoveringType;
using Pivot = KeloCamera::Pivot;
using Adapt = KeloCamera::AdaptionType;

void ExpectNear(const vec3& actual, const vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class KeloCameraTest : public Engine::Testing::EngineFixture {
 protected:
  KeloCameraTest() {
    Engine::Screen::Set(500, 1000);  // aspect 0.5, portrait
    Engine::Scene::ConstructionScope scope(scene());
    Engine::GameObject* object = scene().CreateObject("Main Camera");
    object->AddComponent<Engine::Camera>()->fieldOfView = 60;
    object->transform().SetPosition({0, 0, 20});
    rig = object->AddComponent<KeloCamera>();
  }
  // The screen size is global state, so it is set back to 540 × 960 for tests that run later in
  // this process.
  ~KeloCameraTest() override { Engine::Screen::Set(540, 960); }

  // A view rectangle of sx × sy at the origin, facing +z (where the camera goes).
  KeloCameraView* View(float sx, float sy, Cover cover, Pivot pivot = Pivot::Center) {
    auto* view = scene().CreateObject("view")->AddComponent<KeloCameraView>();
    view->transform().localScale = vec3(sx, sy, 1);
    view->coveringType = cover;
    view->pivot = pivot;
    return view;
  }
  Engine::Transform& eye() { return rig->transform(); }
  float fov() { return rig->myCam()->fieldOfView; }

  KeloCamera* rig = nullptr;
};

TEST_F(KeloCameraTest, EnvelopeOfAWideViewFramesItsWidthAndAlignsItsTop) {
  // The full width of 4 must fit: the frame's half width is d · tan 30° · 0.5, and setting it to 2
  // gives d = 4 / tan 30°. The frame is then 8 tall against a view of 2, leaving 3 spare above and
  // below; moving the eye to y = -3 puts the frame's upper edge at 1, level with the view's top.
  const float d = 4 / std::tan(glm::radians(30.0f));  // about 6.928
  struct Case {
    Pivot pivot;
    float y;
  };
  // Left and right pivots change nothing here because the width has no spare room, and the
  // out-of-range value 9 is framed like Center.
  for (const Case& c :
       {Case{Pivot::Center, 0}, Case{Pivot::Left, 0}, Case{Pivot::Top, -3}, Case{Pivot::TopRight, -3},
        Case{Pivot::Bottom, 3}, Case{Pivot::BottomLeft, 3}, Case{static_cast<Pivot>(9), 0}}) {
    rig->CoverView(View(4, 2, Cover::Envelope, c.pivot), 0, 0);
    ExpectNear(eye().position(), vec3(0, c.y, d));
    ExpectNear(eye().forward(), vec3(0, 0, -1));
    EXPECT_NEAR(fov(), 60, 1e-4f);
  }
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(KeloCameraTest, EnvelopeOfATallViewInFoVModeKeepsTheDistance) {
  rig->camAdaptionType = Adapt::FoV;
  eye().SetPosition({0, 0, 10});
  rig->CoverView(View(1, 4, Cover::Envelope, Pivot::Left), 0, 0);
  EXPECT_NEAR(fov(), 2 * std::atan(2.0f / 10.0f) * 57.29578f, 1e-3f);
  // Shifted along the view's right by |4 × 0.5 − 1| / 2.
  ExpectNear(eye().position(), vec3(0.5f, 0, 10));
  // The eye still stands at (0.5, 0, 10) from the first cover, so its distance to the view's
  // centre is √(0.25 + 100), and that length is what FoV mode keeps.
  rig->CoverView(View(1, 4, Cover::Envelope, Pivot::BottomRight), 0, 0);
  ExpectNear(eye().position(), vec3(-0.5f, 0, std::sqrt(100.25f)));
}

TEST_F(KeloCameraTest, FitInsideCropsTheOtherSide) {
  // Aspect 0.5 < va 2: FitInside frames the height, so the width is cropped.
  rig->CoverView(View(4, 2, Cover::FitInside), 0, 0);
  // The frame's height equals the view's 2, so half of it, 1, over tan 30° gives 1.732. The frame
  // is then 1 wide and shows a quarter of the view's width.
  ExpectNear(eye().position(), vec3(0, 0, 1 / std::tan(glm::radians(30.0f))));
  // Aspect 0.5 > va 0.25: the width case.
  rig->CoverView(View(1, 4, Cover::FitInside), 0, 0);
  ExpectNear(eye().position(), vec3(0, 0, 1 / std::tan(glm::radians(30.0f))));
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(KeloCameraTest, FitInsideWithAnEdgePivotReportsAndOnlyTurns) {
  eye().SetPosition({3, 3, 3});
  auto* view = View(1, 4, Cover::FitInside, Pivot::Top);
  view->transform().SetRotation(Engine::Euler(0, 90, 0));
  rig->CoverView(view, 0, 0);
  EXPECT_TRUE(Logged(Engine::LogLevel::Error, "FitInside is not developed yet!"));
  ExpectNear(eye().position(), vec3(3, 3, 3));
  ExpectNear(eye().forward(), vec3(-1, 0, 0));
}

TEST_F(KeloCameraTest, AnUnknownCoveringTypeOnlyTurns) {
  eye().SetPosition({1, 2, 3});
  rig->CoverView(View(4, 2, static_cast<Cover>(5)), 0, 0);
  ExpectNear(eye().position(), vec3(1, 2, 3));
  EXPECT_NEAR(fov(), 60, 1e-5f);
}

TEST_F(KeloCameraTest, AnInstantCoverCallsBackBeforeReturning) {
  bool reached = false;
  rig->CoverView(View(4, 2, Cover::Envelope), 0, 0, [&] { reached = true; });
  EXPECT_TRUE(reached);
}

TEST_F(KeloCameraTest, AGlideEasesInOutAndEndsExactly) {
  Step(0.25f);
  bool reached = false;
  const vec3 start = eye().position();
  const float d = 4 / std::tan(glm::radians(30.0f));
  rig->CoverView(View(4, 2, Cover::Envelope), 0, 1, [&] { reached = true; });
  ExpectNear(eye().position(), start);
  Step(0.25f);  // t = 0.25: eased 0.125
  // EaseInOut at 0.25 is 2 · 0.25² = 0.125, so z has gone an eighth of the way from 20 to 6.928,
  // to about 18.37.
  ExpectNear(eye().position(), start + (vec3(0, 0, d) - start) * 0.125f);
  Step(0.25f, 2);
  EXPECT_FALSE(reached);
  Step(0.25f);
  EXPECT_TRUE(reached);
  ExpectNear(eye().position(), vec3(0, 0, d), 1e-5f);
}

TEST_F(KeloCameraTest, ANewGlideReplacesTheRunningOne) {
  Step(0.25f);
  int firstReached = 0, secondReached = 0;
  rig->CoverView(View(4, 2, Cover::Envelope), 0, 1.5f, [&] { ++firstReached; });
  Step(0.25f, 2);
  // Half a second into its 1.5 the first glide is still under way. The second must start from this
  // spot without a jump. The 2 seconds run below would have ended both, so a count of 0 shows that
  // the first callback was dropped.
  const vec3 halfway = eye().position();
  auto* other = View(1, 1, Cover::Envelope);
  other->transform().SetPosition({10, 0, 0});
  rig->CoverView(other, 0, 1.5f, [&] { ++secondReached; });
  ExpectNear(eye().position(), halfway);
  StepFor(2, 0.25f);
  EXPECT_EQ(firstReached, 0);
  EXPECT_EQ(secondReached, 1);
  EXPECT_NEAR(eye().position().x, 10, 1e-4f);
}

TEST_F(KeloCameraTest, TheHubReachesTheCameraAndDropsRequestsWithoutOne) {
  Step(0.25f);
  bool reached = false;
  GlobalCamMan::ChangeView(View(4, 2, Cover::Envelope, Pivot::Top), 0, 0, [&] { reached = true; });
  EXPECT_TRUE(reached);
  EXPECT_NEAR(eye().position().y, -3, 1e-3f);
  Engine::Destroy(&rig->gameObject());
  Step(0.25f);
  reached = false;
  // With no camera left the request is dropped along with its callback, so code waiting for that
  // callback would not hear back.
  GlobalCamMan::ChangeView(View(4, 2, Cover::Envelope), 0, 0, [&] { reached = true; });
  EXPECT_FALSE(reached);
}

TEST_F(KeloCameraTest, TheInitialViewIsFramedOnCreationAndShakesCentreThere) {
  auto* view = View(4, 2, Cover::Envelope);
  Engine::GameObject* object = nullptr;
  KeloCamera* second = nullptr;
  {
    // initialView is assigned while the scope is open; once it closes the view is already framed,
    // with no frame run in between. fieldOfView is left unset, so the expected distance also
    // relies on the camera's default of 60 degrees.
    Engine::Scene::ConstructionScope scope(scene());
    object = scene().CreateObject("Second Camera");
    object->AddComponent<Engine::Camera>();
    second = object->AddComponent<KeloCamera>();
    second->initialView = view;
  }
  const float d = 4 / std::tan(glm::radians(30.0f));
  ExpectNear(second->normalPos(), vec3(0, 0, d));
  Step(0.25f);
  second->Shake(0.5f, 1);
  // The samples fall at 0, 0.25 and 0.5 seconds of a one-second shake; the step after the loop
  // reaches 1.0, where the offset must be gone exactly.
  for (int i = 0; i < 3; ++i) {
    const vec3 offset = object->transform().position() - second->normalPos();
    EXPECT_LE(std::abs(offset.x), 0.5f);
    EXPECT_LE(std::abs(offset.y), 0.5f);
    EXPECT_LE(std::abs(offset.z), 0.5f);
    Step(0.25f);
  }
  Step(0.25f);
  EXPECT_EQ(object->transform().position(), second->normalPos());
}

TEST_F(KeloCameraTest, AFlashFadesInHoldsAndFadesOut) {
  Engine::Canvas* canvas = Engine::Testing::MakeCanvas(scene());
  auto* image = Engine::Testing::MakeBox(scene(), "Flasher", canvas->transform(), {0, 0}, {10, 10})
                    ->gameObject()
                    .GetComponent<Engine::Image>();
  image->gameObject().SetActive(false);
  rig->flasher = image;
  Step(0.25f);
  // The numbers after the colour are the peak alpha, then the seconds of fade in, hold and fade
  // out. The colour's own alpha of 1 does not show: the image starts at 0 and peaks at 0.8.
  rig->Flash({Engine::Color(1, 0.5f, 0, 1), 0.8f, 0.5f, 0.25f, 0.5f});
  EXPECT_TRUE(image->gameObject().activeSelf());
  EXPECT_EQ(image->color, Engine::Color(1, 0.5f, 0, 0));
  Step(0.25f);
  EXPECT_NEAR(image->color.a, 0.4f, 1e-6f);
  Step(0.25f);  // shown: the hold begins
  EXPECT_NEAR(image->color.a, 0.8f, 1e-6f);
  Step(0.25f);  // the fade out begins at full power
  EXPECT_NEAR(image->color.a, 0.8f, 1e-6f);
  Step(0.25f);
  // Halfway through the fade out three quarters of the peak remain, as 1 - 0.5² gives, rather than
  // the half a straight line would leave.
  EXPECT_NEAR(image->color.a, 0.8f * 0.75f, 1e-6f);
  Step(0.25f);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_FALSE(image->gameObject().activeSelf());
}

TEST_F(KeloCameraTest, AnAlignedViewIsFramedWhereTheCameraStands) {
  eye().SetPositionAndRotation({2, 1, -3}, Engine::Euler(10, 30, 0));
  const vec3 where = eye().position();
  auto* view = View(1, 1, Cover::Envelope);
  view->AlignWithMainCamera();
  // The aligned rectangle takes the screen's proportions, and 1000 / 500 is 2.
  EXPECT_NEAR(view->transform().localScale.y / view->transform().localScale.x, 2, 1e-4f);
  eye().SetPosition({0, 0, 0});
  view->AlignCameraWithView();
  ExpectNear(eye().position(), where);
}

TEST_F(KeloCameraTest, TheOldControllerGlidesToAPointAndEndsOnIt) {
  Engine::GameObject* point = scene().CreateObject("point");
  point->transform().SetPositionAndRotation({4, 0, 0}, Engine::Euler(0, 90, 0));
  auto* controller = rig->gameObject().AddComponent<CameraController>();
  Step(0.25f);
  const vec3 start = eye().position();
  // No duration is passed: being midway after 0.75 seconds fits a default of 1.5.
  controller->MoveToPoint(point);
  Step(0.375f, 2);  // t = 0.5
  ExpectNear(eye().position(), glm::mix(start, vec3(4, 0, 0), 0.5f));
  Step(0.375f, 2);
  EXPECT_EQ(eye().position(), vec3(4, 0, 0));
  controller->MoveToPoint(scene().CreateObject("jump"), 0, true);
  EXPECT_EQ(eye().position(), vec3(0));
}

}  // namespace
}  // namespace KeloUtilities
