/*
 * Queues back actions and steps frames to check when they are delivered: nothing happens until a
 * frame starts, then listeners are called once and GetBackDown holds for that frame alone. A
 * listener whose component has been destroyed is no longer called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class BackActionTest : public EngineFixture {};

// Counts back actions into a counter that outlives it, and the frames whose Update saw one.
class BackListener : public ComponentOf<BackListener> {
 public:
  std::shared_ptr<int> backs = std::make_shared<int>(0);
  int framesSeenBack = 0;

 protected:
  void Awake() override {
    // The lambda holds its own share of the counter, so a call after the component's destruction
    // would still be counted without touching freed memory.
    Input::OnBackPressed().AddListener(this, [counter = backs] { ++*counter; });
  }
  void Update() override { framesSeenBack += Input::GetBackDown() ? 1 : 0; }
};

TEST_F(BackActionTest, ArrivesAtFrameStartOnceAndReachesListenersBeforeUpdate) {
  auto* listener = scene().CreateObject("Screens")->AddComponent<BackListener>();
  Input::QueueBack();
  EXPECT_EQ(*listener->backs, 0);  // not before the frame starts
  Step();
  EXPECT_EQ(*listener->backs, 1);
  EXPECT_EQ(listener->framesSeenBack, 1);
  Step();
  EXPECT_FALSE(Input::GetBackDown());
  EXPECT_EQ(*listener->backs, 1);
}

TEST_F(BackActionTest, DestroyedListenerIsNotCalled) {
  auto* listener = scene().CreateObject("Screens")->AddComponent<BackListener>();
  const std::shared_ptr<int> backs = listener->backs;
  scene().Destroy(&listener->gameObject());
  // Destruction takes effect during this frame, so it has to pass before the back action is
  // queued.
  Step();
  Input::QueueBack();
  Step();
  // Shows that the action did arrive, so the zero below means that the listener was dropped.
  EXPECT_TRUE(Input::GetBackDown());
  EXPECT_EQ(*backs, 0);
}

}  // namespace
}  // namespace Engine::Testing
