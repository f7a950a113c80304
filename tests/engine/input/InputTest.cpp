/*
 * Queues pointer, touch and key events through the fixture or Input itself, then steps frames and
 * reads the resulting state. Events wait until the next Step, which applies them together; the
 * down and up flags last for one frame, while the held state and position carry over. The tests
 * also settle which device drives the primary pointer when several are pressed.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class InputTest : public EngineFixture {};

TEST_F(InputTest, PrimaryPointerStatesChangeOnlyAtFrameStart) {
  Press({10, 20});
  EXPECT_FALSE(Input::GetPointer());
  Step();
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_EQ(Input::pointerPosition(), vec2(10, 20));
  Move({30, 40});
  Step();
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_EQ(Input::pointerPosition(), vec2(30, 40));
  Release({30, 40});
  Step();
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_FALSE(Input::GetPointer());
  Step();
  EXPECT_FALSE(Input::GetPointerUp());
}

// Both events fall into one frame, so both flags are set while the pointer already reads as not
// held. Code that polls only the held state would miss such a tap.
TEST_F(InputTest, ATapWithinOneFrameIsBothPressedAndReleased) {
  Press({5, 5}, PointerSource::Touch);
  Release({5, 5}, PointerSource::Touch);
  Step();
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TheFirstFingerDrivesThePrimaryPointerAndOthersOnlyTheTouchList) {
  Press({1, 1}, PointerSource::Touch, 0);
  Step();
  Press({100, 100}, PointerSource::Touch, 1);
  Move({2, 2}, PointerSource::Touch, 0);
  Step();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Finger 0 went from (1, 1) to (2, 2) since the last frame, hence a delta of (1, 1).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, vec2(1, 1));
  EXPECT_EQ(Input::pointerPosition(), vec2(2, 2));
  Release({100, 100}, PointerSource::Touch, 1);  // not the primary finger
  Step();
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_FALSE(Input::GetPointerUp());
  // A lifted finger is still listed in the frame of its release, with the phase Ended; it takes
  // one more frame for the count to drop to 1.
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, AMouseDoesNotStealAPointerHeldByAFinger) {
  Press({1, 1}, PointerSource::Touch);
  Press({50, 50}, PointerSource::Mouse);
  Step();
  EXPECT_EQ(Input::pointerSource(), PointerSource::Touch);
  EXPECT_EQ(Input::pointerPosition(), vec2(1, 1));
  // The mouse press adds no touch: the finger is the only entry.
  EXPECT_EQ(Input::touchCount(), 1);
}

// Debugging keys: either case names the same letter, anything else is no key.
TEST_F(InputTest, LetterKeysAreDownForTheFrameAfterTheyArrive) {
  Input::QueueKey('G');
  Input::QueueKey('s');
  Input::QueueKey('?');
  EXPECT_FALSE(Input::GetKeyDown('g')) << "not before the frame starts";
  Step();
  EXPECT_TRUE(Input::GetKeyDown('g'));
  EXPECT_TRUE(Input::GetKeyDown('S'));
  EXPECT_FALSE(Input::GetKeyDown('a'));
  EXPECT_FALSE(Input::GetKeyDown('?'));
  Step();
  EXPECT_FALSE(Input::GetKeyDown('g'));
}

}  // namespace
}  // namespace Engine::Testing
