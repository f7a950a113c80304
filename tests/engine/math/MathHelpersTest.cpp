/*
 * Checks three scalar and vector helpers against worked values, chosen at their edges: zero, tiny
 * and nearly parallel vectors, a step longer than the way left, and the turning points of a wave.
 */
#include "engine/math/MathHelpers.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MathHelpersTest, AngleIsUnsignedAndSafeForZeroVectors) {
  struct Case {
    vec3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 90},      {{0, 0, 1}, {-1, 0, 0}, 90}, {{0, 0, 1}, {0, 0, -3}, 180},
      {{0, 0, 2}, {1, 0, 1}, 45},      {{0, 0, 1}, {0, 0, 0}, 0},   {{1e-9f, 0, 0}, {1, 0, 0}, 0},
      {{1, 0, 1}, {1, 0, 1.0001f}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 0.01f) << c.to.x << " " << c.to.z;
}

TEST(MathHelpersTest, MoveTowardsStopsAtTheTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0, 1, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(MoveTowards(1, 0, 0.25f), 0.75f);
  // A full step would reach 1.15, so the result stops at 1.
  EXPECT_FLOAT_EQ(MoveTowards(0.9f, 1, 0.25f), 1);
  EXPECT_FLOAT_EQ(MoveTowards(0.5f, 0.5f, 0), 0.5f);
}

TEST(MathHelpersTest, PingPongRisesAndFalls) {
  const float expected[][2] = {{0, 0}, {0.25f, 0.25f}, {1, 1},       {1.5f, 0.5f},
                               {2, 0}, {2.5f, 0.5f},   {-0.5f, 0.5f}};
  // With length 1 the wave repeats after 2: 1.5 is on the way down, at 2 - 1.5 = 0.5, and -0.5
  // reads the same as 1.5.
  for (const auto& [t, value] : expected) EXPECT_NEAR(PingPong(t, 1), value, 1e-6f) << t;
  EXPECT_NEAR(PingPong(3, 2), 1, 1e-6f);
}

}  // namespace
}  // namespace Engine
