/*
 * Checks that a discarded paper eases along its discardMove while it shrinks, then deactivates its
 * object, and that a further Discard neither restarts a running slide nor wakes a hidden paper.
 * The fixture gives each test a fresh paper, and time is stepped in fractions of discardSeconds,
 * so the tests don't depend on its value.
 */
#include "game/peeling/BackingPaper.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::vec3;

class BackingPaperTest : public Engine::Testing::EngineFixture {
 protected:
  BackingPaperTest() {
    Engine::GameObject* object = scene().CreateObject("Paper");
    object->transform().localPosition = vec3(0, 0.76f, -0.6f);
    paper = object->AddComponent<BackingPaper>();
  }
  BackingPaper* paper = nullptr;
};

TEST_F(BackingPaperTest, DiscardedItSlidesOffShrinkingAndHides) {
  const vec3 start = paper->transform().position();
  paper->Discard();
  EXPECT_TRUE(paper->IsDiscarding());
  StepFor(paper->discardSeconds * 0.5f);
  EXPECT_TRUE(paper->gameObject().activeSelf());
  EXPECT_LT(paper->transform().localScale.x, 1);
  const vec3 halfway = paper->transform().position();
  EXPECT_GT(glm::distance(halfway, start), 0);
  EXPECT_LT(glm::distance(halfway, start), glm::length(paper->discardMove) * 0.5f) << "it sets off gently";
  StepFor(paper->discardSeconds * 0.5f + 0.05f);
  EXPECT_FALSE(paper->gameObject().activeSelf());
  EXPECT_NEAR(glm::distance(paper->transform().position(), start + paper->discardMove), 0, 1e-4f);
  paper->Discard();  // hidden: nothing more happens
  EXPECT_FALSE(paper->IsDiscarding());
}

TEST_F(BackingPaperTest, ASecondDiscardDoesNotRestartTheSlide) {
  paper->Discard();
  StepFor(paper->discardSeconds * 0.8f);
  paper->Discard();
  // 0.8 and 0.3 make 1.1 durations since the first Discard, so that slide is over; one restarted
  // at 0.8 would be only 0.3 through, with the paper still active.
  StepFor(paper->discardSeconds * 0.3f);
  EXPECT_FALSE(paper->gameObject().activeSelf());
}

}  // namespace
