/*
 * Runs compact routines on a component under a hand-stepped clock and compares the recorded
 * callbacks with the expected sequence. A routine waits for its delay, calls start, reports
 * progress from 0 to 1 through execute, then calls end in the frame that reports 1. The fixture's
 * Start() wires the three callbacks to Record(), and Names() and Progress() give two views of that
 * one list. The last tests cover the waits that Yielders hands out, which are shared between
 * callers asking for the same number of seconds.
 */
#include "kit/utilities/timing/CompactCouroutines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/utilities/timing/Yielders.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

// An empty component is enough here, because a routine just needs a component to run on.
class Player : public Engine::ComponentOf<Player> {};

// What the callbacks saw, with the frame in which they ran.
struct Call {
  std::string what;
  float t;
  int frame;
};

class CompactRoutineTest : public Engine::Testing::EngineFixture {
 protected:
  CompactRoutineTest() {
    player = scene().CreateObject("player")->AddComponent<Player>();
    Step(0.25f);  // a clock with exact binary fractions, so that progress values compare exactly
  }

  // Passing false leaves the execute callback null while start and end stay wired. The lambda is
  // wrapped in Execution because a capturing lambda and nullptr have no common type for the
  // conditional operator.
  void Start(float startAfter, float duration, bool withExecute = true) {
    CompactCouroutines::StartCompactRoutine(
        player, startAfter, duration,
        withExecute ? CompactCouroutines::Execution([this](float t) { Record("execute", t); }) : nullptr,
        [this] { Record("start", 0); }, [this] { Record("end", 0); });
  }

  // Start and end carry no progress and are recorded with 0, so read progress through Progress(),
  // which keeps the execute calls alone.
  void Record(const std::string& what, float t) { calls.push_back({what, t, Engine::Time::frameCount()}); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.what);
    return names;
  }

  std::vector<float> Progress() const {
    std::vector<float> values;
    for (const Call& call : calls) {
      if (call.what == "execute") values.push_back(call.t);
    }
    return values;
  }

  Player* player = nullptr;
  std::vector<Call> calls;
};

TEST_F(CompactRoutineTest, WithoutDurationEverythingRunsAtOnceInOrder) {
  // A thousandth of a second and a negative duration count as no duration, like 0. The three
  // callbacks run inside Start() itself, as no frame is stepped before the check, and execute gets
  // the final value 1 directly.
  for (float duration : {0.0f, 0.001f, -2.0f}) {
    calls.clear();
    Start(0, duration);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start", "execute", "end"})) << duration;
    EXPECT_EQ(Progress(), std::vector<float>{1}) << duration;
  }
}

TEST_F(CompactRoutineTest, ProgressRunsFromExactlyZeroToExactlyOneWithTheEndInTheLastFrame) {
  const int first = Engine::Time::frameCount();
  // Progress 0 is reported during this call. Each step of 0.125 s then adds 0.125 / 0.5 = 0.25, so
  // three steps reach 0.75 and the fourth reaches 1.
  Start(0, 0.5f);
  Step(0.125f, 3);
  EXPECT_EQ(Progress(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(Names().back(), "execute");
  Step(0.125f);
  EXPECT_EQ(Progress(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  ASSERT_EQ(Names().back(), "end");
  EXPECT_EQ(calls.front().frame, first);
  // The call before the end is the execute with progress 1, and both must fall in the same frame.
  EXPECT_EQ(calls.back().frame, calls[calls.size() - 2].frame);
  Step(0.125f, 3);
  // Start, five progress values and end make seven calls, and further frames add none.
  EXPECT_EQ(calls.size(), 7u);
}

TEST_F(CompactRoutineTest, ALongFrameStillEndsOnExactlyOne) {
  Start(0, 0.5f);
  // 0.3 / 0.5 gives 0.6. The next step takes the elapsed time to 2.3 s, far past the duration, and
  // the progress must be held at 1.
  Step(0.3f);
  Step(2.0f);
  const std::vector<float> progress = Progress();
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
  EXPECT_EQ(progress[2], 1);
}

TEST_F(CompactRoutineTest, ProgressStaysBelowOneUntilTheEndWhateverTheClock) {
  // A late start on an odd frame time, where clock arithmetic could round past the end.
  Step(0.0137f, 3001);
  Start(0, 0.7f);
  // 0.7 s takes about 52 frames of 0.0137 s, so one second is enough to run past the end.
  StepFor(1.0f, 0.0137f);
  const std::vector<float> progress = Progress();
  ASSERT_GE(progress.size(), 3u);
  // The last value is left out of the loop because it alone may equal 1. Writing i + 1 < size()
  // also avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < progress.size(); ++i) {
    EXPECT_LT(progress[i], 1);
    EXPECT_LT(progress[i], progress[i + 1]);
  }
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(Names().back(), "end");
}

TEST_F(CompactRoutineTest, WithoutExecuteOnlyStartAndEndRun) {
  Start(0, 2, false);
  EXPECT_EQ(Names(), std::vector<std::string>{"start"});
  // 19 steps of 0.1 s come to 1.9 s of the 2 s, so the end is due on the twentieth.
  Step(0.1f, 19);
  EXPECT_EQ(Names(), std::vector<std::string>{"start"});
  Step(0.1f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"start", "end"}));
}

TEST_F(CompactRoutineTest, DelaysAboveAThousandthWait) {
  struct Case {
    float startAfter;
    bool startsAtOnce;
  };
  // The limit belongs to the immediate side: a delay of exactly 0.001 does not wait, while 0.0011
  // waits for a frame.
  for (const Case& c : {Case{0.001f, true}, Case{0, true}, Case{-1, true}, Case{0.0011f, false}}) {
    calls.clear();
    Start(c.startAfter, 0);
    EXPECT_EQ(!calls.empty(), c.startsAtOnce) << c.startAfter;
    Step();
    // The immediate cases already had all three calls before the step, so this also shows that the
    // step does not repeat them.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start", "execute", "end"})) << c.startAfter;
  }
}

TEST_F(CompactRoutineTest, ADelayedRoutineBeginsItsProgressWhenTheDelayIsOver) {
  // Nothing runs at 0.25 s. At 0.5 s the delay is over and progress starts from 0, and at 0.75 s
  // the duration of 0.25 s has passed and progress is 1.
  Start(0.5f, 0.25f);
  Step(0.25f);
  EXPECT_TRUE(calls.empty());
  Step(0.25f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"start", "execute"}));
  EXPECT_EQ(Progress(), std::vector<float>{0});
  Step(0.25f);
  EXPECT_EQ(Progress(), (std::vector<float>{0, 1}));
}

TEST_F(CompactRoutineTest, StoppingHalfwayLeavesTheLastProgressAndNeverEnds) {
  float position = -1;
  bool ended = false;
  // Started on the player directly, because StopRoutine needs the handle. Two steps of 0.25 s out
  // of 1 s leave the position at 0.5, and stopping neither jumps to 1 nor calls end.
  const Engine::RoutineHandle handle = player->StartRoutine(CompactCouroutines::CompactRoutine(
      0, 1, [&](float t) { position = t; }, nullptr, [&] { ended = true; }));
  Step(0.25f, 2);
  player->StopRoutine(handle);
  Step(0.25f, 4);
  EXPECT_EQ(position, 0.5f);
  EXPECT_FALSE(ended);
}

TEST_F(CompactRoutineTest, DisablingThePlayerStopsItsAnimations) {
  Start(0, 1);
  Step(0.25f);
  // Deactivating the object ends the routine's progress: the eight steps that follow would
  // otherwise have carried it to 1.
  player->gameObject().SetActive(false);
  Step(0.25f, 8);
  EXPECT_EQ(Progress(), (std::vector<float>{0, 0.25f}));
}

TEST_F(CompactRoutineTest, ARoutineBuiltButNotStartedDoesNothing) {
  // Building a routine runs none of its body, even with no delay and no duration. The work begins
  // when a component starts it.
  Engine::Routine routine = CompactCouroutines::CompactRoutine(
      0, 0, [this](float t) { Record("execute", t); }, nullptr, nullptr);
  Step(0.1f, 3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(CompactRoutineTest, NoPlayerIsReportedAndRunsNothing) {
  CompactCouroutines::StartCompactRoutine(nullptr, 0, 0, [this](float t) { Record("execute", t); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

TEST(Yielders, OneSharedWaitPerExactNumberOfSeconds) {
  // Held as a reference across the 500 further requests below, so the stored waits must keep their
  // addresses while more are added.
  const Engine::WaitForSeconds& half = Yielders::GetWaitForSeconds(0.5f);
  EXPECT_EQ(&half, &Yielders::GetWaitForSeconds(0.5f));
  // Seconds are matched exactly: a value that differs by 0.00001 gets a wait of its own.
  EXPECT_NE(&half, &Yielders::GetWaitForSeconds(0.50001f));
  EXPECT_EQ(Yielders::GetWaitForSeconds(0.50001f).seconds(), 0.50001f);
  for (int i = 0; i < 500; ++i) Yielders::GetWaitForSeconds(10.0f + static_cast<float>(i));
  EXPECT_EQ(&half, &Yielders::GetWaitForSeconds(0.5f));
  EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
}

class YieldersLog : public Engine::Testing::EngineFixture {};

TEST_F(YieldersLog, ANaNWaitBecomesNoWait) {
  // NaN is not equal even to itself, so it cannot be found again by exact value. The request gives
  // a wait of 0 seconds and logs one error.
  EXPECT_EQ(Yielders::GetWaitForSeconds(std::nanf("")).seconds(), 0);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace KeloUtilities
