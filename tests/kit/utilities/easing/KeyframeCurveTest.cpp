#include "kit/utilities/easing/KeyframeCurve.h"

#include <gtest/gtest.h>

namespace KeloUtilities {
namespace {

TEST(KeyframeCurve, TheDefaultIsTheStraightLine) {
  const KeyframeCurve curve;
  for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(2), 1);
}

TEST(KeyframeCurve, KeysAreSortedAndPassedThrough) {
  const KeyframeCurve curve{{1, 4, 0, 0}, {0, 2, 0, 0}, {0.5f, 10, 0, 0}};
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys().front().time, 0);
  EXPECT_EQ(curve.Evaluate(0), 2);
  EXPECT_EQ(curve.Evaluate(0.5f), 10);
  EXPECT_EQ(curve.Evaluate(1), 4);
  // Flat tangents give a smooth step: halfway between two keys is their mean.
  EXPECT_NEAR(curve.Evaluate(0.25f), 6, 1e-5f);
}

TEST(KeyframeCurve, TangentsShapeTheSegment) {
  const KeyframeCurve fast{{0, 0, 3, 3}, {1, 1, 0, 0}};
  EXPECT_GT(fast.Evaluate(0.25f), 0.25f);
  EXPECT_LT(fast.Evaluate(0.999f), 1.0f);
}

TEST(KeyframeCurve, DegenerateCurvesStayDefined) {
  EXPECT_EQ(KeyframeCurve({}).Evaluate(0.5f), 0);
  EXPECT_EQ(KeyframeCurve({{0.3f, 7, 0, 0}}).Evaluate(0.9f), 7);
  // Two keys at one time make a step to the later key.
  const KeyframeCurve step{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, 2, 0, 0}};
  EXPECT_EQ(step.Evaluate(0.5f), 2);
  EXPECT_LT(step.Evaluate(0.49f), 1.01f);
  EXPECT_EQ(KeyframeCurve::Linear(0, 3, 0, 5).Evaluate(0), 3);
}

}  // namespace
}  // namespace KeloUtilities
