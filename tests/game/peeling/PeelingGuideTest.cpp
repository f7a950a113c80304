/*
 * Checks what the peeling section does to the sticker before the player peels it: a demo peel,
 * with or without a hand, or else a small corner lift now and then. Activate sets up the game and
 * the peeling scene and then activates the section; the tests step time and read the peel value,
 * the bend region, the hand and the banner. They also follow how a press, a drag or deactivation
 * ends the help.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/StoredKeys.h"
#include "game/peeling/PeelingSection.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "tests/game/peeling/PeelableSticker.h"
#include "tests/game/support/GameSceneFixture.h"

using Engine::vec3;

namespace {

// The guide needs the game controller: its instruction switch, FTUE variation and level number.
class PeelingGuideTest : public GameSceneFixture {
 protected:
  // The defaults are the one combination that shows both the demo peel and the hand, so
  // Activate({}) means the first level; a lift of 0 keeps the corner flat when there is no guide.
  struct Setup {
    int ftueVariation = 1;
    bool instructionsOn = true;
    int completedStickers = 0;
    float inviteLift = 0;
  };

  // Call this first in each test: hand, bend and the built scene are null until then. The remote
  // value and the stored count go in before the game is built and started, and the section gets
  // its guide objects and lift before it is activated. The Step in between gives the new scene a
  // frame.
  void Activate(const Setup& setup) {
    kit.remoteValues = {{"ab_experiment_ftueVariation", setup.ftueVariation}};
    store().SetInt(StoredKeys::CompletedStickersCount, setup.completedStickers);
    Options options;
    options.ui = true;
    Build(options);
    StartUp();
    game().SetInstructions(setup.instructionsOn);
    built = PeelingTesting::BuildPeelingScene(scene());
    hand = scene().CreateObject("Hand");
    hand->SetActive(false);
    built.section->guidingHand = hand;
    built.section->guidingStartPoint = scene().CreateObject("HandStart");
    built.section->guidingEndPoint = scene().CreateObject("HandEnd");
    built.section->inviteLift = setup.inviteLift;
    bend = built.peeling->gameObject().GetComponent<Engine::BendModifier>();
    Step();
    built.section->ActivateSection(&built.peeling->gameObject());
  }
  float Peel() const { return built.peeling->PeelValue(); }

  PeelingTesting::PeelingScene built;
  Engine::GameObject* hand = nullptr;
  Engine::BendModifier* bend = nullptr;
};

TEST_F(PeelingGuideTest, FirstLevelShowsTheHandAndAWobblingDemoPeel) {
  Activate({});
  EXPECT_TRUE(hand->activeSelf());
  // From the far corner (0.4 of the size past the centre) to the near one (0.5 before it).
  EXPECT_NEAR(glm::distance(built.section->guidingStartPoint->transform().position(), vec3(0.48f, 0, 0.48f)),
              0, 1e-3f);
  EXPECT_NEAR(glm::distance(built.section->guidingEndPoint->transform().position(), vec3(-0.6f, 0, -0.6f)), 0,
              1e-3f);
  EXPECT_NEAR(bend->gizmoRotationY, -45, 1e-3f);  // the axis along start - end
  // The demo bends from -0.2 instead of the sticker's own -0.6, which a press brings back.
  EXPECT_FLOAT_EQ(bend->from, -0.2f);
  StepFor(0.5f);
  EXPECT_NEAR(Peel(), 0.4f * KeloUtilities::MotionEquations::EaseInOut(0.5f, 2), 0.03f);
  StepFor(0.5f);
  EXPECT_NEAR(Peel(), 0.4f, 0.01f);  // the top, where the swing starts
  StepFor(1);
  EXPECT_NEAR(Peel(), 0.1f, 0.01f);  // the base, a second later
  StepFor(1);
  EXPECT_NEAR(Peel(), 0.4f, 0.01f);
}

TEST_F(PeelingGuideTest, PressHandsThePeelOverAndTheFirstDragHidesTheHand) {
  Activate({});
  // Past the one-second rise, this is midway in the swing from 0.4 down to 0.1, where a peel still
  // driven by the guide would soon leave the value read here.
  StepFor(1.5f);
  const float demo = Peel();
  const vec3 press(0.5f, 0, 0);
  Press(glm::vec2(built.camera->WorldToScreenPoint(press)));
  Step(1.0f / 60, 2);
  EXPECT_TRUE(hand->activeSelf());  // not before the peel starts
  StepFor(0.1f);
  // The bend region slides from -0.2 back to -0.6 rather than jumping, so shortly after the press
  // it lies in between.
  EXPECT_GT(bend->from, -0.6f);
  EXPECT_LT(bend->from, -0.2f);
  EXPECT_NEAR(Peel(), demo, 0.03f);  // the guide no longer moves it
  StepFor(0.2f);
  EXPECT_FLOAT_EQ(bend->from, -0.6f);
  // A pull of 0.15 is long enough to turn the press into a peel.
  Move(glm::vec2(built.camera->WorldToScreenPoint(press - vec3(0.15f, 0, 0))));
  Step();
  EXPECT_EQ(built.section->State(), PeelingSection::PeelingState::Peeling);
  EXPECT_FALSE(hand->activeSelf());
}

struct GuideCase {
  const char* what;
  int ftueVariation;
  bool instructionsOn;
  int completedStickers;
  // Expected separately, because a later level keeps the demo peel but not the hand.
  bool guide, hand;
};

class PeelingGuideCases : public PeelingGuideTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(PeelingGuideCases, GuideAndHandOnlyWhereTheyBelong) {
  const GuideCase& c = GetParam();
  Activate({c.ftueVariation, c.instructionsOn, c.completedStickers});
  StepFor(1);
  // After one second the demo is at its top of 0.4; without it the peel stays at 0, as these cases
  // leave inviteLift at 0.
  EXPECT_EQ(Peel() > 0.3f, c.guide);
  EXPECT_EQ(hand->activeSelf(), c.hand);
}

INSTANTIATE_TEST_SUITE_P(Peeling, PeelingGuideCases,
                         ::testing::Values(GuideCase{"first level", 1, true, 0, true, true},
                                           GuideCase{"instructions off", 1, false, 0, false, false},
                                           GuideCase{"another FTUE variation", 0, true, 0, false, false},
                                           GuideCase{"a later level", 1, true, 1, true, false}));

// Without the guide, the sticker lies flat but for a corner that lifts and settles every period, and
// a press lays it down again.
TEST_F(PeelingGuideTest, WithoutTheGuideACornerLiftsNowAndThenUntilThePress) {
  Activate({.ftueVariation = 0, .inviteLift = 0.15f});
  const float ownFrom = -0.6f;  // the test sticker's own bend region
  EXPECT_NEAR(bend->gizmoRotationY, -45, 1e-3f) << "the guide's corner";
  EXPECT_FLOAT_EQ(bend->from, -0.2f);
  const float period = built.section->invitePeriod;
  float highest = 0, atRest = 1;
  for (float t = 0; t < period; t += 1.0f / 60) {
    Step();
    highest = std::max(highest, Peel());
    // One minus the largest peel seen between 0.5 and 0.9 of the period: it stays 1 only if the
    // sticker is flat in all those frames, while a peel of 0.05 in one of them would make it 0.95.
    if (t > 0.5f * period && t < 0.9f * period) atRest = std::min(atRest, 1 - Peel());
  }
  EXPECT_NEAR(highest, 0.15f, 0.01f);
  EXPECT_FLOAT_EQ(atRest, 1) << "flat for the rest of the period";
  StepFor(0.2f * period);  // rising again
  ASSERT_GT(Peel(), 0.02f);
  Press(glm::vec2(built.camera->WorldToScreenPoint(vec3(0.5f, 0, 0))));
  Step(1.0f / 60, 2);
  StepFor(0.3f);
  EXPECT_EQ(Peel(), 0) << "pressed down";
  EXPECT_FLOAT_EQ(bend->from, ownFrom);
  // A whole period, so that another lift would have been due.
  StepFor(period);
  EXPECT_EQ(Peel(), 0) << "no more lifts once pressed";
}

TEST_F(PeelingGuideTest, TheGuideTakesThePlaceOfTheInvitation) {
  Activate({.inviteLift = 0.15f});
  StepFor(1);
  EXPECT_NEAR(Peel(), 0.4f, 0.01f) << "the guide's demo peel, not the small lift";
}

TEST_F(PeelingGuideTest, BannerShowsUntilThePeelReachesSeventyFivePercent) {
  Activate({});
  EXPECT_EQ(game().instructionsTXT->text, "PEEL IT OFF!");
  EXPECT_TRUE(game().instructionsUIEG->IsVisible());
  const vec3 press(0.5f, 0, 0);
  Press(glm::vec2(built.camera->WorldToScreenPoint(press)));
  Step(1.0f / 60, 2);
  // Each frame moves the finger 0.014, about 0.02 of peel, well below the five a second that the
  // peel can follow, so it doesn't lag behind.
  for (int i = 1; i <= 40; ++i) {  // along -x, to peel value 0.7 and on to 0.8
    Move(glm::vec2(built.camera->WorldToScreenPoint(press - vec3(0.15f + 0.56f * i / 40, 0, 0))));
    Step();
    if (built.peeling->PeelValue() < 0.75f) {
      EXPECT_TRUE(game().instructionsUIEG->IsVisible()) << i;
    }
  }
  ASSERT_GE(built.peeling->PeelValue(), 0.75f);
  StepFor(1);
  EXPECT_FALSE(game().instructionsUIEG->IsVisible());
}

TEST_F(PeelingGuideTest, FinishingOrLeavingStopsTheGuide) {
  Activate({});
  StepFor(1.2f);
  // At 1.2 s the demo is still swinging; the peel must then stay where it stopped, neither moving
  // on nor falling flat.
  built.section->DeactivateSection();
  EXPECT_FALSE(hand->activeSelf());
  const float left = Peel();
  StepFor(1);
  EXPECT_FLOAT_EQ(Peel(), left);
}

}  // namespace
