/*
 * Tests motions that run in cycles between two states. A motion waits for its delay, then passes
 * ApplyMotion a progress value frame by frame, and the wrap mode decides whether another cycle
 * follows and in which direction. A recording subclass checks this timing alone, while the scale
 * and marker motions check what a step does to the transform. A cycle lasts 0.5 s here, so frames
 * of 0.125 s give four steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "kit/utilities/motion/ScaleToScaleMotion.h"
#include "kit/utilities/motion/TransToTransMotion.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using Engine::vec3;

// Records every step a cycle makes.
class RecordingMotion : public Engine::ComponentOf<RecordingMotion, ObjectMotion> {
 public:
  struct StepCall {
    float t;
    bool inverted;
  };
  void ApplyMotion(float t, bool inverted) override { steps.push_back({t, inverted}); }
  std::vector<StepCall> steps;
};

class ObjectMotionTest : public Engine::Testing::EngineFixture {
 protected:
  ObjectMotionTest() { Step(0.25f); }  // exact binary clock values from here on

  // A motion whose fields are set before it wakes, as the scene loader does.
  template <class T>
  T* MakeMotion(WrapMode wrap, float pause, bool active = true) {
    Engine::Scene::ConstructionScope scope(scene());
    Engine::GameObject* object = scene().CreateObject("moving");
    object->SetActive(active);
    T* motion = object->AddComponent<T>();
    motion->wrapMode = wrap;
    // Linear easing keeps the applied value equal to the elapsed share of the cycle.
    motion->easingType = EasingType(MotionType::Linear, EasingEquationsParameters());
    // Equal ends leave a single possible delay, so frames can be counted.
    motion->firstCycleDelay = FloatRange(pause, pause);
    motion->newCyclesDelay = FloatRange(pause, pause);
    return motion;
  }
};

TEST_F(ObjectMotionTest, PingPongAlternatesWithPausesAndNeverStepsOnTheEnd) {
  auto* motion = MakeMotion<RecordingMotion>(WrapMode::PingPong, 0.25f);
  Step(0.125f);  // inside the first pause
  EXPECT_TRUE(motion->steps.empty());
  // The pause ends in the frame of the first step; steps at 0, 0.25, 0.5 and 0.75, the end frame,
  // a frame of pause, then the way back.
  Step(0.125f, 10);
  ASSERT_EQ(motion->steps.size(), 8u);
  const float expected[] = {0, 0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 8; ++i) {
    // Progress runs upwards from 0 on the way back too; the flag alone tells the direction.
    EXPECT_EQ(motion->steps[i].t, expected[i % 4]) << i;
    EXPECT_EQ(motion->steps[i].inverted, i >= 4) << i;
  }
}

TEST_F(ObjectMotionTest, WrapModesThatDoNotRepeatEndAfterOneCycle) {
  for (WrapMode wrap : {WrapMode::Once, WrapMode::Default, WrapMode::ClampForever}) {
    auto* motion = MakeMotion<RecordingMotion>(wrap, 0);
    // 3 s would hold six cycles of 0.5 s, but the count stays at the four steps of one.
    StepFor(3, 0.125f);
    EXPECT_EQ(motion->steps.size(), 4u) << static_cast<int>(wrap);
  }
}

TEST_F(ObjectMotionTest, LoopRepeatsInTheSameDirection) {
  auto* motion = MakeMotion<RecordingMotion>(WrapMode::Loop, 0);
  StepFor(2, 0.125f);
  ASSERT_GT(motion->steps.size(), 8u);
  for (const auto& step : motion->steps) EXPECT_FALSE(step.inverted);
}

TEST_F(ObjectMotionTest, PlayOnAnInactiveObjectWaitsForEnabling) {
  auto* motion = MakeMotion<RecordingMotion>(WrapMode::Once, 0, false);
  motion->Play();
  Step(0.125f, 4);
  EXPECT_TRUE(motion->steps.empty());
  motion->gameObject().SetActive(true);
  Step(0.125f, 4);
  EXPECT_FALSE(motion->steps.empty());
}

TEST_F(ObjectMotionTest, StopLeavesTheObjectWhereItWas) {
  auto* motion = MakeMotion<ScaleToScaleMotion>(WrapMode::PingPong, 0);
  motion->scaleB = vec3(2);
  Step(0.125f, 3);
  motion->Stop();
  const vec3 stopped = motion->transform().localScale;
  Step(0.125f, 8);
  EXPECT_EQ(motion->transform().localScale, stopped);
  EXPECT_GT(stopped.x, 1);
  // Stop keeps the scale reached so far; returning to the rest scale takes this separate call.
  motion->GoToNormalState();
  EXPECT_EQ(motion->transform().localScale, vec3(1));
}

TEST_F(ObjectMotionTest, DisablingTheObjectEndsTheMotionAndEnablingRestartsIt) {
  auto* motion = MakeMotion<RecordingMotion>(WrapMode::Loop, 0);
  Step(0.125f, 3);
  motion->gameObject().SetActive(false);
  const size_t steps = motion->steps.size();
  Step(0.125f, 4);
  EXPECT_EQ(motion->steps.size(), steps);
  motion->gameObject().SetActive(true);
  Step(0.125f, 2);
  // The old count is the index of the first step after enabling, which must begin a new cycle at
  // 0.
  EXPECT_EQ(motion->steps[steps].t, 0);
}

TEST_F(ObjectMotionTest, TheDefaultScalePulseGrowsAndShrinksWithEaseInOut) {
  Engine::GameObject* object = scene().CreateObject("pulse");
  // The object is off while scaleB is set, so that enabling starts the motion with the intended
  // end scale.
  object->SetActive(false);
  auto* pulse = object->AddComponent<ScaleToScaleMotion>();
  pulse->scaleB = vec3(1.2f);
  object->SetActive(true);
  Step(0.125f);  // the pause of 0
  Step(0.125f);  // t = 0.25, eased 0.125
  // 1 + 0.125 × 0.2 = 1.025; on the way back below, 1.2 − 0.025 = 1.175.
  EXPECT_NEAR(pulse->transform().localScale.x, 1.025f, 1e-5f);
  Step(0.125f, 3);  // the end frame: the way back begins after a pause
  Step(0.125f, 2);  // back at t = 0.25: eased 0.125 from 1.2 towards 1
  EXPECT_NEAR(pulse->transform().localScale.x, 1.175f, 1e-5f);
}

TEST_F(ObjectMotionTest, OvershootingCurvesStopAtTheEndScale) {
  auto* motion = MakeMotion<ScaleToScaleMotion>(WrapMode::Once, 0);
  motion->scaleB = vec3(2);
  // This curve rises above 1 before it settles, which without a limit would take the scale past 2.
  motion->easingType = EasingType(MotionType::EaseOutBack, EasingEquationsParameters());
  for (int i = 0; i < 40; ++i) {
    Step(0.0625f);
    EXPECT_LE(motion->transform().localScale.x, 2.0f);
  }
  // Unlimited, 1.3 would give 1 + 1.3 = 2.3, and −0.2 on the way back 2 + 0.2 = 2.2; both are held
  // at 2.
  motion->ApplyMotion(1.3f, false);
  EXPECT_EQ(motion->transform().localScale, vec3(2));
  motion->ApplyMotion(-0.2f, true);
  EXPECT_EQ(motion->transform().localScale, vec3(2));
}

TEST_F(ObjectMotionTest, TheRestScaleIsTheOneFoundOnCreation) {
  Engine::GameObject* object = scene().CreateObject("big");
  object->transform().localScale = vec3(3);
  // The component takes 3 as its rest scale while it is being added, so the later 5 does not
  // count.
  auto* motion = object->AddComponent<ScaleToScaleMotion>();
  object->transform().localScale = vec3(5);
  motion->GoToNormalState();
  EXPECT_EQ(object->transform().localScale, vec3(3));
}

class TransToTransTest : public ObjectMotionTest {
 protected:
  TransToTransTest() {
    a = scene().CreateObject("A");
    b = scene().CreateObject("B");
    b->transform().SetPosition({10, 0, 0});
    b->transform().localScale = vec3(3);
    b->transform().SetRotation(Engine::Euler(0, 90, 0));
  }
  TransToTransMotion* MakeGlide() {
    // Made inactive, so that the markers are in place before the object is enabled.
    auto* glide = MakeMotion<TransToTransMotion>(WrapMode::PingPong, 0, false);
    glide->pointA = a;
    glide->pointB = b;
    return glide;
  }
  Engine::GameObject* a = nullptr;
  Engine::GameObject* b = nullptr;
};

TEST_F(TransToTransTest, EnablingPlacesTheObjectAtTheFirstMarker) {
  auto* glide = MakeGlide();
  // With playing off and no frame run, the new position must come from enabling itself.
  glide->playOnEnable = false;
  a->transform().SetPosition({-4, 1, 0});
  glide->transform().SetPosition({7, 7, 7});
  glide->gameObject().SetActive(true);
  EXPECT_EQ(glide->transform().position(), vec3(-4, 1, 0));
}

TEST_F(TransToTransTest, StepsFollowTheControlledPartsOfTheMarkers) {
  auto* glide = MakeGlide();
  // B has scale 3, so a scale that stays 1 shows that this part is left alone.
  glide->controlScale = false;
  glide->gameObject().SetActive(true);
  glide->ApplyMotion(0.5f, false);
  EXPECT_NEAR(glide->transform().position().x, 5, 1e-5f);
  EXPECT_EQ(glide->transform().localScale, vec3(1));
  EXPECT_NEAR(Engine::EulerAngles(glide->transform().rotation()).y, 45, 1e-3f);
  // Inverted steps start from B: 10 − 0.25 × 10 = 7.5.
  glide->ApplyMotion(0.25f, true);
  EXPECT_NEAR(glide->transform().position().x, 7.5f, 1e-5f);
  b->transform().SetPosition({20, 0, 0});
  // The step uses B's new place, and a progress of 2 is limited to 1, so x is 20 and not 40.
  glide->ApplyMotion(2, false);
  EXPECT_NEAR(glide->transform().position().x, 20, 1e-5f);
}

TEST_F(TransToTransTest, MissingMarkersAreReportedOnce) {
  auto* glide = MakeGlide();
  glide->pointB = nullptr;
  glide->gameObject().SetActive(true);
  // Several frames pass with the marker missing, yet the error is not repeated.
  Step(0.125f, 6);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace KeloUtilities
