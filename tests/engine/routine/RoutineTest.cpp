/*
 * Starts coroutines on a component and steps the engine frame by frame, checking when each one
 * resumes. The routines append to a shared log, so the order and the frame of every resumption can
 * be read from its entries. A routine runs inside StartRoutine up to its first wait; after that it
 * moves on only during Step. The handle from StartRoutine tells whether the routine is still
 * alive, however it ended.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class Runner : public ComponentOf<Runner> {};

class RoutineTest : public EngineFixture {
 protected:
  // Initialised as a member, so the scene must exist once the base fixture's constructor has run.
  Runner* runner = scene().CreateObject("runner")->AddComponent<Runner>();
  std::vector<std::string> log;

  // The tag is taken by value: the coroutine keeps its own copy, where a reference to the caller's
  // temporary string would dangle after the first wait. A count of 2 logs a0 at the start, a1 one
  // frame later and aend the frame after that.
  Routine Steps(std::string tag, int count) {
    for (int i = 0; i < count; ++i) {
      log.push_back(tag + std::to_string(i));
      co_await NextFrame{};
    }
    log.push_back(tag + "end");
  }

  // The wait is held by reference, so the caller's object must outlive the routine.
  Routine Timed(const WaitForSeconds& wait) {
    log.push_back("before");
    co_await wait;
    log.push_back("after@" + std::to_string(Time::frameCount()));
  }
};

TEST_F(RoutineTest, RunsToTheFirstWaitWhenStartedThenOnceAFrame) {
  RoutineHandle handle = runner->StartRoutine(Steps("a", 2));
  EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_EQ(log.back(), "a1");
  Step();
  EXPECT_EQ(log.back(), "aend");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ResumeInTheOrderTheyWereStarted) {
  runner->StartRoutine(Steps("b", 1));
  runner->StartRoutine(Steps("a", 1));
  // Drops b0 and a0, logged while starting, to leave only the order of resuming. The tags run
  // against the alphabet so that sorting by name couldn't pass.
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"bend", "aend"}));
}

TEST_F(RoutineTest, StoppingByHandleEndsItWithoutRunningFurther) {
  RoutineHandle handle = runner->StartRoutine(Steps("a", 5));
  Step();
  runner->StopRoutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  Step(1.0f / 60, 5);
  // The five frames after the stop add nothing, not even aend: the rest of the body is never run.
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
}

TEST_F(RoutineTest, DisablingOrDestroyingTheComponentStopsItsRoutines) {
  RoutineHandle first = runner->StartRoutine(Steps("a", 5));
  runner->SetEnabled(false);
  EXPECT_FALSE(first.IsRunning());
  // Enabling again doesn't revive the stopped routine; otherwise the Step below would log a1.
  runner->SetEnabled(true);
  RoutineHandle second = runner->StartRoutine(Steps("b", 5));
  runner->gameObject().SetActive(false);
  EXPECT_FALSE(second.IsRunning());
  runner->gameObject().SetActive(true);
  RoutineHandle third = runner->StartRoutine(Steps("c", 5));
  // Destruction waits for the end of the frame, so this routine is resumed once more and logs c1
  // before it stops.
  Destroy(&runner->gameObject());
  Step();
  EXPECT_FALSE(third.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "c0", "c1"}));
}

TEST_F(RoutineTest, TimedWaitsFollowGameTimeAndFreezeAtTimeScaleZero) {
  const WaitForSeconds half(0.5f);
  runner->StartRoutine(Timed(half));
  Step(0.1f, 2);
  Time::SetTimeScale(0);
  Step(0.1f, 20);  // two real seconds, no game time
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  Time::SetTimeScale(1);
  Step(0.1f, 2);  // game time 0.4
  EXPECT_EQ(log.size(), 1u);
  Step(0.1f);  // game time reaches 0.5 in frame 25
  // Frames keep counting while game time stands still: 2 + 20 + 2 + 1 = 25.
  EXPECT_EQ(log.back(), "after@25");
}

TEST_F(RoutineTest, ARealTimeWaitIgnoresTheTimeScale) {
  // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
  // that stays in scope until the routine is over. Calling a temporary lambda here would leave the
  // routine with a dangling this.
  auto routine = [this]() -> Routine {
    co_await WaitForSecondsRealtime{0.25f};
    log.push_back("done");
  };
  Time::SetTimeScale(0);
  runner->StartRoutine(routine());
  // Two frames make 0.2 real seconds, short of 0.25; the third makes 0.3.
  Step(0.1f, 2);
  EXPECT_TRUE(log.empty());
  Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedOnLaterFramesOnly) {
  bool open = true;
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&] { return open; }};
    log.push_back("until");
    // Closes the condition again, so that the second wait has something to hold it until the test
    // sets open back to true.
    open = false;
    co_await WaitWhile{[&] { return !open; }};
    log.push_back("while");
  };
  runner->StartRoutine(routine());
  EXPECT_TRUE(log.empty());  // never resumes in the frame it suspended
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"until"}));
  Step(1.0f / 60, 3);
  EXPECT_EQ(log.size(), 1u);
  open = true;
  Step();
  EXPECT_EQ(log.back(), "while");
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideTheOuterOne) {
  auto outer = [this]() -> Routine {
    log.push_back("outer");
    // The outer routine is suspended until the inner one ends, then goes on in that same frame:
    // innerend and outer end come from one Step.
    co_await Steps("inner", 1);
    log.push_back("outer end");
  };
  RoutineHandle handle = runner->StartRoutine(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner0"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner0", "innerend", "outer end"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  auto selfStopping = [this]() -> Routine {
    // The stop arrives while this body is running inside StartRoutine. It can't cut the running
    // code short, so the next line is still logged and the wait after it is never resumed.
    runner->StopAllRoutines();
    log.push_back("still here");
    co_await NextFrame{};
    log.push_back("never");
  };
  RoutineHandle handle = runner->StartRoutine(selfStopping());
  Step(1.0f / 60, 2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"still here"}));
}

TEST_F(RoutineTest, AnInactiveComponentRefusesToStartARoutine) {
  runner->gameObject().SetActive(false);
  RoutineHandle handle = runner->StartRoutine(Steps("a", 1));
  EXPECT_FALSE(handle.IsRunning());
  // The empty log also shows that calling Steps only creates the coroutine; its body waits for
  // StartRoutine to run it.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(LogLines(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
