#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A negative time scale stops the game clock rather than running it backwards, and a frame of negative
// length moves neither clock.
TEST(TimeTest, NegativeScalesAndFramesAreClampedToZero) {
  Time::Reset();
  Time::SetTimeScale(-2);
  EXPECT_EQ(Time::timeScale(), 0);
  Time::BeginFrame(0.5f);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_EQ(Time::time(), 0);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
  Time::SetTimeScale(2);
  Time::BeginFrame(-1);
  EXPECT_EQ(Time::unscaledDeltaTime(), 0);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
  Time::BeginFrame(0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  Time::Reset();
}

}  // namespace
}  // namespace Engine
