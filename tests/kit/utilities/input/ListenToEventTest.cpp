/*
 * Tests a record that relays an event to actions. Initialize sets the target, either passed
 * directly or looked up by component and event name on an object, and adds the action;
 * StartListening and StopListening then open and close the relay. Either side may end first: a
 * destroyed listener is not called, and a destroyed event leaves the record without a target. The
 * last test covers a flag that reading resets.
 */
#include "kit/utilities/input/ListenToEvent.h"

#include <gtest/gtest.h>

#include "kit/utilities/input/NamedEvents.h"
#include "kit/utilities/input/TriggerBool.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

class Door : public Engine::ComponentOf<Door> {
 public:
  Engine::Event<> OnOpened;
};

class ListenToEventTest : public Engine::Testing::EngineFixture {
 protected:
  ListenToEventTest() {
    // The fixture is built anew for each test; the static local keeps the registration to once per
    // run.
    static const bool registered = [] {
      NamedEvents::Add<Door>("Door", "OnOpened", &Door::OnOpened);
      return true;
    }();
    (void)registered;
  }
  int fired = 0;
};

TEST_F(ListenToEventTest, RelaysOnlyWhileListening) {
  Engine::Event<> target;
  ListenToEvent listener;
  // Initializing alone connects nothing, so the first Invoke does not reach the action.
  listener.Initialize(&target, [this] { ++fired; });
  target.Invoke();
  EXPECT_EQ(fired, 0);
  listener.StartListening();
  target.Invoke();
  target.Invoke();
  EXPECT_EQ(fired, 2);
  listener.StopListening();
  target.Invoke();
  EXPECT_EQ(fired, 2);
}

TEST_F(ListenToEventTest, EachInitializationAddsTheActionAgain) {
  Engine::Event<> target;
  ListenToEvent listener;
  auto action = [this] { ++fired; };
  listener.Initialize(&target, action);
  listener.Initialize(&target, action);
  listener.StartListening();
  // One Invoke runs the action twice, although listening was started once.
  target.Invoke();
  EXPECT_EQ(fired, 2);
}

TEST_F(ListenToEventTest, FindsTheEventByComponentAndEventName) {
  Door* door = scene().CreateObject("door")->AddComponent<Door>();
  ListenToEvent listener;
  listener.GO = &door->gameObject();
  listener.ComponentName = "Door";
  listener.EventName = "OnOpened";
  listener.Initialize([this] { ++fired; });
  EXPECT_EQ(listener.targetEvent(), &door->OnOpened);
  listener.StartListening();
  door->OnOpened.Invoke();
  EXPECT_EQ(fired, 1);
}

TEST_F(ListenToEventTest, AnUnknownNameIsReportedAndListensToNothing) {
  Door* door = scene().CreateObject("door")->AddComponent<Door>();
  ListenToEvent listener;
  listener.GO = &door->gameObject();
  listener.ComponentName = "Door";
  // Door is registered, but not with this event name, so the lookup fails and one error is logged;
  // starting and stopping without a target add no more.
  listener.EventName = "OnClosed";
  listener.Initialize([this] { ++fired; });
  listener.StartListening();
  listener.StopListening();
  EXPECT_EQ(listener.targetEvent(), nullptr);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(ListenToEventTest, AListenerThatIsGoneIsNotCalled) {
  Engine::Event<> target;
  {
    // The inner block ends the listener while the event lives on.
    ListenToEvent listener;
    listener.Initialize(&target, [this] { ++fired; });
    listener.StartListening();
  }
  target.Invoke();
  EXPECT_EQ(fired, 0);
}

// Once the watched event is gone (with the component that raised it, or out of scope), the record
// watches nothing, and stopping or starting again touches no freed memory.
TEST_F(ListenToEventTest, AWatchedEventThatIsGoneIsLetGo) {
  // The first two targets belong to a Door, one passed directly and one found by name; the third
  // is a local event that ends with its block.
  enum class Target { ComponentEvent, FoundByName, FreeEvent };
  for (const Target target : {Target::ComponentEvent, Target::FoundByName, Target::FreeEvent}) {
    SCOPED_TRACE(static_cast<int>(target));
    ListenToEvent listener;
    const auto action = [this] { ++fired; };
    if (target == Target::FreeEvent) {
      Engine::Event<> scoped;
      listener.Initialize(&scoped, action);
      listener.StartListening();
      ASSERT_EQ(listener.targetEvent(), &scoped);
    } else {
      Door* door = scene().CreateObject("door")->AddComponent<Door>();
      listener.GO = &door->gameObject();
      listener.ComponentName = "Door";
      listener.EventName = "OnOpened";
      if (target == Target::FoundByName) {
        listener.Initialize(action);
      } else {
        listener.Initialize(&door->OnOpened, action);
      }
      listener.StartListening();
      ASSERT_EQ(listener.targetEvent(), &door->OnOpened);
      // The step lets the destruction take effect before the target is checked.
      Engine::Destroy(&door->gameObject());
      Step();
    }
    EXPECT_EQ(listener.targetEvent(), nullptr);
    listener.StopListening();
    listener.StartListening();
  }
}

TEST(TriggerBool, ReadsTrueExactlyOnceAfterBeingSet) {
  TriggerBool flag;
  EXPECT_FALSE(flag.Trigger());
  flag.SetTrigger(true);
  EXPECT_TRUE(flag.Trigger());
  EXPECT_FALSE(flag.Trigger());
  flag.SetTrigger(true);
  // Setting false takes back a trigger that has not been read yet.
  flag.SetTrigger(false);
  EXPECT_FALSE(flag.Trigger());
}

}  // namespace
}  // namespace KeloUtilities
