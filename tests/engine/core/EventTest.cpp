#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventRef.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

struct Listener {
  std::vector<int> got;
  void OnValue(int value) { got.push_back(value); }
  void OnOther(int value) { got.push_back(-value); }
};

class Receiver : public ComponentOf<Receiver> {
 public:
  int calls = 0;
  void OnPing() { ++calls; }
  Event<> OnPinged;
};

TEST(EventTest, MemberListenersAreRemovedByObjectAndFunction) {
  IntEvent event;
  Listener a, b;
  event.AddListener(&a, &Listener::OnValue);
  event.AddListener(&a, &Listener::OnOther);
  event.AddListener(&b, &Listener::OnValue);
  event.RemoveListener(&a, &Listener::OnValue);
  event.Invoke(3);
  EXPECT_EQ(a.got, (std::vector<int>{-3}));
  EXPECT_EQ(b.got, (std::vector<int>{3}));
  EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(EventTest, ChangesDuringARaiseFollowTheDocumentedRules) {
  Event<> event;
  std::vector<std::string> order;
  Event<>::Handle second = 0;
  event.AddListener([&] {
    order.push_back("first");
    event.RemoveListener(second);                          // not reached yet: skipped
    event.AddListener([&] { order.push_back("added"); });  // from the next raise on
  });
  second = event.AddListener([&] { order.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  order.clear();
  event.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, AListenerMayRemoveItselfWhileCalled) {
  Event<> event;
  int calls = 0;
  Event<>::Handle self = 0;
  self = event.AddListener([&] {
    ++calls;
    event.RemoveListener(self);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.listenerCount(), 0u);
}

class EventSceneTest : public EngineFixture {};

TEST_F(EventSceneTest, ListenersOfDestroyedObjectsAreSkipped) {
  Event<> event;
  Receiver* member = scene().CreateObject("member")->AddComponent<Receiver>();
  Receiver* owner = scene().CreateObject("owner")->AddComponent<Receiver>();
  int ownedCalls = 0;
  event.AddListener(member, &Receiver::OnPing);
  event.AddListener(owner, [&] { ++ownedCalls; });
  event.Invoke();
  EXPECT_EQ(member->calls, 1);
  Destroy(&member->gameObject());
  Destroy(&owner->gameObject());
  Step();
  event.Invoke();  // must not touch the destroyed components
  EXPECT_EQ(ownedCalls, 1);
}

// A reference to a member event lasts as long as the object: it reads the event until the object is
// really destroyed at the end of the frame, then none.
TEST_F(EventSceneTest, AnEventRefReadsNoneOnceTheEventsObjectIsGone) {
  Receiver* receiver = scene().CreateObject("receiver")->AddComponent<Receiver>();
  const EventRef<> ref(&receiver->OnPinged);
  EXPECT_EQ(ref.get(), &receiver->OnPinged);
  Destroy(&receiver->gameObject());
  EXPECT_EQ(ref.get(), &receiver->OnPinged) << "still there until the end of the frame";
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
}

// A copy is another event: references to the original do not follow it, nor read it once the
// original is gone.
TEST(EventTest, AnEventRefReadsNoneOnceAFreeEventIsOutOfScope) {
  EventRef<int> ref;
  EXPECT_FALSE(ref);
  auto event = std::make_unique<IntEvent>();
  ref = event.get();
  IntEvent copy(*event);
  EXPECT_EQ(EventRef<int>(&copy).get(), &copy);
  EXPECT_EQ(ref.get(), event.get());
  event.reset();
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
