/*
 * Checks FloatRange's inclusive bounds, interpolation, normalising and seeded random draws.
 */
#include "kit/utilities/easing/FloatRange.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace KeloUtilities {
namespace {

TEST(FloatRange, OperationsTakeThePairAsItIs) {
  const FloatRange range(2, 5);
  EXPECT_TRUE(range.IsInRange(2));
  EXPECT_TRUE(range.IsInRange(5));
  EXPECT_FALSE(range.IsInRange(1.999f));
  EXPECT_FALSE(range.IsInRange(5.001f));
  EXPECT_EQ(range.Evaluate(0.5f), 3.5f);
  // Evaluate does not clamp: 2 + 3 · 2 = 8. GetNormalizedValue does, so (6 - 2) / 3 = 1.33 becomes
  // 1.
  EXPECT_EQ(range.Evaluate(2), 8);
  EXPECT_EQ(range.Evaluate(-1), -1);
  EXPECT_EQ(range.GetNormalizedValue(6), 1);
  EXPECT_EQ(range.GetNormalizedValue(1), 0);
  EXPECT_EQ(range.GetNormalizedValue(4.25f), 0.75f);
}

TEST(FloatRange, AnEmptyRangeNormalisesToAStep) {
  const FloatRange point(3, 3);
  EXPECT_EQ(point.GetNormalizedValue(2), 0);
  // With no width the division would be 0 / 0, so values below 3 give 0 and the rest 1.
  EXPECT_EQ(point.GetNormalizedValue(3), 1);
  EXPECT_EQ(point.GetNormalizedValue(4), 1);
}

TEST(FloatRange, RandomValuesStayInsideAndSpreadOut) {
  // The fixed seed makes the 10000 draws repeatable, so the spread checks do not vary from run to
  // run.
  Engine::Random::Seed(7);
  const FloatRange range(-1, 3);
  float lowest = 3, highest = -1;
  for (int i = 0; i < 10000; ++i) {
    const float v = range.GetRandomValue();
    ASSERT_TRUE(range.IsInRange(v)) << v;
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(highest, 2.99f);
  EXPECT_EQ(FloatRange(4, 4).GetRandomValue(), 4);
}

}  // namespace
}  // namespace KeloUtilities
