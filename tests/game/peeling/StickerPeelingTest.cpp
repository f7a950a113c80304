/*
 * Drives a sticker's peeling by hand and reads the result off its bend modifier. A peel starts at
 * a point with a direction, pointer positions then move the peel value and may turn the axis, and
 * ending the peel lets the value fall back to 0 over time. The value places the bend along x and
 * the pull direction gives its rotation, so most checks compare those two numbers. Frames advance
 * only through Step and StepFor, which makes speeds and durations exact.
 */
#include "game/peeling/StickerPeeling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "tests/game/peeling/PeelableSticker.h"
#include "tests/support/EngineFixture.h"

using Engine::vec3;

namespace {

// Passed as the speed, 0 means no limit: the peel reaches the pointer within the one call,
// whatever the frame time.
constexpr float kJump = 0;

class StickerPeelingTest : public Engine::Testing::EngineFixture {
 protected:
  // The bend is looked up on the sticker's own object. Both pointers are borrowed from the scene,
  // so the fixture deletes neither.
  StickerPeelingTest() : peeling(PeelingTesting::MakePeelableSticker(scene())) {
    bend = peeling->gameObject().GetComponent<Engine::BendModifier>();
  }

  StickerPeeling* peeling;
  Engine::BendModifier* bend;
};

TEST_F(StickerPeelingTest, PeelValueMovesTheBendCentreWithoutClamping) {
  // The centre runs linearly over the range -0.6 to 0.6: value 1.3 gives -0.6 + 1.3 * 1.2 = 0.96,
  // past the end of the range.
  const float cases[][2] = {{0, -0.6f}, {0.5f, 0}, {1, 0.6f}, {1.3f, 0.96f}, {-0.5f, -1.2f}};
  for (const auto& [value, centre] : cases) {
    peeling->SetPeelValue(value);
    EXPECT_FLOAT_EQ(peeling->PeelValue(), value);
    EXPECT_NEAR(bend->gizmoPositionX, centre, 1e-6f) << value;
  }
}

TEST_F(StickerPeelingTest, PullDirectionTurnsTheBendAxis) {
  struct Case {
    vec3 pos, dir;
    float rotation;  // as written on the deformer, unwrapped
  };
  // A pull along +x is 0, and turning towards +z counts down. 270 and -90 are the same direction,
  // but the exact number matters here because the rotation is compared without wrapping.
  const Case cases[] = {
      {{-0.5f, 0, 0}, {1, 0, 0}, 0},   {{0.5f, 0, 0}, {-1, 0, 0}, 180},
      {{0.3f, 0, 0}, {0, 0, 1}, 270},  // straight ahead: the side comes from where the peel starts
      {{-0.3f, 0, 0}, {0, 0, 1}, -90}, {{0, 0, 0.3f}, {0, 0, -1}, 90},  // level with the centre counts as +
      {{0, 0, 0}, {1, 0, 1}, -45},     {{0, 0, 0}, {-1, 0, -1}, 135},
  };
  for (const Case& c : cases) {
    peeling->StartPeeling(c.pos, c.dir);
    EXPECT_NEAR(bend->gizmoRotationY, c.rotation, 1e-3f) << c.dir.x << " " << c.dir.z << " at " << c.pos.x;
  }
  const float setAngle[][3] = {{0, 1, -90}, {-1, 0, 180}, {1, -1, 45}};  // dir.x, dir.z, rotation
  for (const auto& [x, z, rotation] : setAngle) {
    peeling->SetAngle(vec3(x, 0, z));
    EXPECT_NEAR(bend->gizmoRotationY, rotation, 1e-3f) << x << " " << z;
  }
}

TEST_F(StickerPeelingTest, FixAngleWrapsIntoZeroTo360) {
  // Both ends of the range can come out: 360 stays as it is and 720 loses one turn to become 360,
  // while -360 gains one turn and becomes 0.
  const float cases[][2] = {{10, 10}, {370, 10}, {-10, 350}, {360, 360}, {720, 360}, {-360, 0}, {0, 0}};
  for (const auto& [angle, wrapped] : cases)
    EXPECT_FLOAT_EQ(StickerPeeling::FixAngle(angle), wrapped) << angle;
}

TEST_F(StickerPeelingTest, LengthIsTwiceTheWayToTheCentreAndAtLeastTheMinimum) {
  // Twice the 0.1 to the centre would be 0.2, so the minimum of 0.5 applies. Moving on to 0.6 then
  // covers 0.5 / 0.5, a full peel.
  EXPECT_FLOAT_EQ(peeling->StartPeeling(vec3(0.1f, 0, 0), vec3(1, 0, 0)), 0.5f);
  peeling->SetPeelingPosition(vec3(0.6f, 0, 0), kJump);  // 0.5 of travel
  EXPECT_FLOAT_EQ(peeling->PeelValue(), 1);
  EXPECT_FLOAT_EQ(peeling->StartPeeling(vec3(0.5f, 0, 0), vec3(1, 0, 0)), 1);
  // Travel counts by distance, not by sign: going from 0.5 back to 0 against the given direction
  // is 0.5 of a length of 1.
  peeling->SetPeelingPosition(vec3(0, 0, 0), kJump);
  EXPECT_FLOAT_EQ(peeling->PeelValue(), 0.5f);
  EXPECT_FLOAT_EQ(peeling->StartPeeling(vec3(0.1f, 0, 0)), 0.2f);  // this start has no minimum
  EXPECT_NEAR(bend->gizmoRotationY, 0, 1e-3f);                     // from the centre towards +x
}

TEST_F(StickerPeelingTest, PeelStartedAtTheCentreStillHasALength) {
  // Twice a distance of zero would make the length zero, and the peel value is travel divided by
  // length. A positive length with a warning keeps the value finite.
  EXPECT_GT(peeling->StartPeeling(vec3(0)), 0);
  EXPECT_FALSE(LogLines(Engine::LogLevel::Warning).empty());
  peeling->SetPeelingPosition(vec3(0.2f, 0, 0), kJump);
  EXPECT_TRUE(std::isfinite(peeling->PeelValue()));
}

TEST_F(StickerPeelingTest, SpeedLimitsHowFastThePeelFollows) {
  peeling->StartPeeling(vec3(0.6f, 0, 0), vec3(1, 0, 0));  // length 1.2
  Step(0.1f);                                              // frames of 0.1 s: at most 0.5 a frame
  // The pointer asks for a full peel at once, but speed 5 times 0.1 s allows 0.5 a call. No Step
  // runs between the calls, so each one uses the same frame time.
  const float expected[] = {0.5f, 1, 1};
  for (float value : expected) {
    peeling->SetPeelingPosition(vec3(-0.6f, 0, 0), 5);
    EXPECT_FLOAT_EQ(peeling->PeelValue(), value);
  }
  peeling->SetPeelingPosition(vec3(0.6f, 0, 0), 5);  // back to the start
  EXPECT_FLOAT_EQ(peeling->PeelValue(), 0.5f);
}

TEST_F(StickerPeelingTest, AxisFollowsThePointerOnlyWithinTheWiggleAngle) {
  struct Case {
    vec3 pointer;
    float rotation;  // after following
  };
  peeling->wiggleAngle = 30;
  peeling->StartPeeling(vec3(0.4f, 0, -0.4f), vec3(1, 0, -1));  // rotation 45
  // The pointer's angle about the centre is compared with the angle at the start, not with the
  // present axis. The second pointer is 32° from the axis left by the first and is still followed;
  // the third is only 15° from the axis it finds, yet 34° from the start, and is refused.
  const Case cases[] = {
      {{0.5f, 0, -0.3f}, 30.964f},  // 14° from the start: followed
      {{0.3f, 0, -0.6f}, 63.435f},  // 18°: followed
      {{0.1f, 0, -0.5f}, 63.435f},  // 34°: too far, the axis stays
      {{0.5f, 0, 0.1f}, 63.435f},   // wraps to 348.7°, which counts as far from 45°
  };
  for (const Case& c : cases) {
    peeling->SetPeelingPosition(c.pointer, kJump);
    EXPECT_NEAR(bend->gizmoRotationY, c.rotation, 1e-2f) << c.pointer.x << " " << c.pointer.z;
  }
  Step(0.5f);  // with a speed, the axis turns at most speed degrees a second
  peeling->SetPeelingPosition(vec3(0.5f, 0, -0.3f), 5);
  EXPECT_NEAR(bend->gizmoRotationY, 63.435f - 2.5f, 1e-2f);
}

TEST_F(StickerPeelingTest, WithoutWiggleTheAxisStaysPut) {
  peeling->StartPeeling(vec3(0.4f, 0, -0.4f), vec3(1, 0, -1));
  for (vec3 pointer : {vec3(0.5f, 0, -0.3f), vec3(-0.5f, 0, 0.5f), vec3(0, 0, 0.6f)}) {
    peeling->SetPeelingPosition(pointer, kJump);
    EXPECT_NEAR(bend->gizmoRotationY, 45, 1e-3f);
  }
}

TEST_F(StickerPeelingTest, PointerMovesOutsideAPeelChangeNothing) {
  // No peel has started, so the pointer is ignored.
  peeling->SetPeelingPosition(vec3(0.5f, 0, 0), kJump);
  EXPECT_EQ(peeling->PeelValue(), 0);
  peeling->StartPeeling(vec3(0.5f, 0, 0), vec3(1, 0, 0));
  peeling->SetPeelingPosition(vec3(0, 0, 0), kJump);
  peeling->EndPeeling(0.5f);
  // 0.6 s outlasts the 0.5 s fall-back, so the value has settled before the pointer moves again.
  StepFor(0.6f);
  ASSERT_EQ(peeling->PeelValue(), 0);
  peeling->SetPeelingPosition(vec3(-0.5f, 0, 0), kJump);
  EXPECT_EQ(peeling->PeelValue(), 0);
  EXPECT_FALSE(peeling->IsPeeling());
}

TEST_F(StickerPeelingTest, FallBackEasesOutToExactlyZero) {
  peeling->StartPeeling(vec3(0.6f, 0, 0), vec3(1, 0, 0));
  peeling->SetPeelValue(1);
  peeling->EndPeeling(0.5f);
  EXPECT_FALSE(peeling->IsPeeling());
  // Seeded with the value before the first frame, so values[n] is the value after n frames of 1/60
  // s.
  std::vector<float> values{1};
  for (int frame = 0; frame < 40; ++frame) {
    Step(1.0f / 60);
    values.push_back(peeling->PeelValue());
  }
  for (size_t i = 2; i < 30; ++i) {
    EXPECT_LE(values[i], values[i - 1]) << i;
    // The drop between frames 1 and 2 is the yardstick that no later drop may exceed, which is
    // what easing out means.
    EXPECT_LE(values[i - 1] - values[i], values[1] - values[2] + 1e-6f)
        << "fastest at the start, frame " << i;
  }
  EXPECT_LT(values[16], 0.5f);  // 0.25 s in, half the time
  EXPECT_EQ(values.back(), 0);
  EXPECT_NEAR(bend->gizmoPositionX, -0.6f, 1e-6f);
  // Flat for good: a bend left on would still curl the sheet's far corners across its axis.
  EXPECT_FALSE(bend->enabled());
  peeling->StartPeeling(vec3(0.6f, 0, 0), vec3(1, 0, 0));
  EXPECT_TRUE(bend->enabled()) << "the next peel bends again";
}

// Pulled from its left edge towards +x: the crease runs half way between where it starts and the
// finger, so that the flap folded back over it reaches the finger; the fall-back lays it flat.
TEST_F(StickerPeelingTest, ACreaseThatFollowsTheFingerKeepsTheFlapsEdgeUnderIt) {
  peeling->creaseFollowsFinger = true;
  peeling->EnablePeeling();
  const float start = peeling->bendXRange.Min;  // -0.6
  const vec3 grab(-0.4f, 0, 0.1f);
  const float length = peeling->StartPeeling(grab, vec3(-1, 0, 0));  // back against the pull
  EXPECT_FLOAT_EQ(length, 2 * glm::length(grab));
  // With the finger at 0.35 the crease sits at (-0.6 + 0.35) / 2 = -0.125, and the edge folded
  // over it lands at 2 * -0.125 + 0.6 = 0.35, under the finger.
  for (const float x : {-0.3f, 0.0f, 0.35f}) {
    peeling->SetPeelingPosition(vec3(x, 0, 0.1f), kJump);
    const float crease = bend->gizmoPositionX;  // the axis runs along +x
    EXPECT_NEAR(crease, (start + x) * 0.5f, 1e-5f) << x;
    EXPECT_NEAR(2 * crease - start, x, 1e-5f) << "the flap's edge lies under the finger at " << x;
  }
  peeling->EndPeeling(0.5f);
  StepFor(0.6f);
  EXPECT_EQ(peeling->PeelValue(), 0);
  EXPECT_FLOAT_EQ(bend->gizmoPositionX, start) << "flat again";
  peeling->SetPeelValue(0.5f);
  EXPECT_FLOAT_EQ(bend->gizmoPositionX, 0) << "a value set without a peel uses the range";
}

// A finger that grabs well inside the sticker: the crease does not jump to it but catches up at the
// peel's pace.
TEST_F(StickerPeelingTest, AFollowingCreaseCatchesUpWithAGrabInsideTheSticker) {
  peeling->creaseFollowsFinger = true;
  peeling->EnablePeeling();
  peeling->StartPeeling(vec3(0.2f, 0, 0), vec3(-1, 0, 0));
  peeling->SetPeelingPosition(vec3(0.2f, 0, 0), 5);
  Step(1.0f / 60);
  peeling->SetPeelingPosition(vec3(0.2f, 0, 0), 5);
  const float early = bend->gizmoPositionX;
  EXPECT_GT(early, -0.6f);
  EXPECT_LT(early, -0.5f) << "no jump";
  for (int frame = 0; frame < 60; ++frame) {
    Step(1.0f / 60);
    peeling->SetPeelingPosition(vec3(0.2f, 0, 0), 5);
  }
  // The crease ends half way between the range's start and the finger, at -0.2, although the peel
  // value is still 0: in this mode the bend's place does not come from the value alone.
  EXPECT_NEAR(bend->gizmoPositionX, (-0.6f + 0.2f) * 0.5f, 1e-4f);
  EXPECT_EQ(peeling->PeelValue(), 0) << "the finger has not moved";
}

TEST_F(StickerPeelingTest, NewPeelStopsTheFallBackWhereItIs) {
  peeling->SetPeelValue(1);
  peeling->EndPeeling(1);
  StepFor(0.3f);
  // The fall-back takes 1 s and is caught after 0.3 s. The new peel must neither let it run on nor
  // reset the value to 0.
  const float caught = peeling->PeelValue();
  ASSERT_GT(caught, 0);
  ASSERT_LT(caught, 1);
  peeling->StartPeeling(vec3(0.6f, 0, 0), vec3(1, 0, 0));
  StepFor(1);
  EXPECT_FLOAT_EQ(peeling->PeelValue(), caught);
}

TEST_F(StickerPeelingTest, FallBackOfAnInactiveStickerIsImmediate) {
  peeling->SetPeelValue(0.7f);
  peeling->gameObject().SetActive(false);
  // No frame is stepped after this call, so the value has to be 0 by the time it returns.
  peeling->EndPeeling(0.5f);
  EXPECT_EQ(peeling->PeelValue(), 0);
}

TEST_F(StickerPeelingTest, BendStartsOffAndIsSwitchedByThePeeling) {
  EXPECT_FALSE(bend->enabled());
  peeling->EnablePeeling();
  EXPECT_TRUE(bend->enabled());
  peeling->SetFromRegion(-0.2f);
  EXPECT_FLOAT_EQ(bend->from, -0.2f);
  peeling->SetAngle(33.0f);
  EXPECT_FLOAT_EQ(bend->gizmoRotationY, 33);
  peeling->DisablePeeling();
  EXPECT_FALSE(bend->enabled());
}

// Switched on with nothing peeled yet, the bend sits at peel value 0: not one vertex lifts.
TEST_F(StickerPeelingTest, ASwitchedOnStickerLiesFlatUntilItIsPeeled) {
  peeling->EnablePeeling();
  EXPECT_FLOAT_EQ(bend->gizmoPositionX, peeling->bendXRange.Min);
  // Applied by hand because no frame is stepped here; the bent vertices are then measured by their
  // height off the sheet's plane.
  bend->Apply();
  ASSERT_NE(bend->mesh(), nullptr);
  float highest = 0;
  for (const vec3& v : bend->mesh()->vertices()) highest = std::max(highest, std::abs(v.y));
  EXPECT_LT(highest, 1e-5f);
}

TEST_F(StickerPeelingTest, PeelingPointIsInsideTheStickersBox) {
  EXPECT_TRUE(peeling->IsPeelingPoint(vec3(0.5f, 0, -0.5f)));
  EXPECT_FALSE(peeling->IsPeelingPoint(vec3(0.7f, 0, 0)));
  // Height counts as well: this point is over the sticker's middle but too far above it.
  EXPECT_FALSE(peeling->IsPeelingPoint(vec3(0, 0.5f, 0)));
}

TEST_F(StickerPeelingTest, MissingPartsAreReportedAndNothingBreaks) {
  Engine::GameObject* bare = scene().CreateObject("Bare");
  auto* lonely = bare->AddComponent<StickerPeeling>();
  // Both errors come from adding the component, before anything is called on it. The calls that
  // follow must get by without a bend or a box.
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 2u);
  lonely->StartPeeling(vec3(0.3f, 0, 0), vec3(1, 0, 0));
  lonely->SetPeelingPosition(vec3(0, 0, 0), kJump);
  EXPECT_FALSE(lonely->IsPeelingPoint(vec3(0)));
  lonely->EndPeeling(0.5f);
  StepFor(1);
  EXPECT_EQ(lonely->PeelValue(), 0);
}

}  // namespace
