/*
 * Pins down the easing formulas at known points, then the dispatcher that picks a formula by type
 * and feeds it from a parameter set. Tables of CurveCase run through one parameterised test body,
 * grouped by curve family. Separate tests cover elastic magnitudes that leave no period, the small
 * jump inside the bounce curve, unknown types and missing records. Back and elastic curves have
 * other default strengths when called directly than when dispatched, and the dispatch test relies
 * on that difference.
 */
#include "kit/utilities/easing/MotionEquations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using M = MotionEquations;

struct CurveCase {
  std::string name;
  // Lambdas are stored because a plain function pointer drops default arguments, which some cases
  // need to exercise, and because powers and magnitudes differ by case.
  std::function<float(float)> curve;
  float t;
  float expected;
  float tolerance;  // 0: the exact single-precision value
};

// GoogleTest finds this by argument lookup and prints it for a failing case, whose generated name
// carries no more than an index.
void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << c.name << " at " << c.t;
}

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, MatchTheFormula) {
  const CurveCase& c = GetParam();
  if (c.tolerance == 0) {
    EXPECT_EQ(c.curve(c.t), c.expected);
  } else {
    EXPECT_NEAR(c.curve(c.t), c.expected, c.tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polynomial, CurveValues,
    ::testing::Values(CurveCase{"EaseIn", [](float t) { return M::EaseIn(t); }, 0.5f, 0.25f, 0},
                      CurveCase{"EaseOut", [](float t) { return M::EaseOut(t); }, 0.5f, 0.75f, 0},
                      CurveCase{"EaseInOut", [](float t) { return M::EaseInOut(t); }, 0.25f, 0.125f, 0},
                      CurveCase{"EaseInOut", [](float t) { return M::EaseInOut(t); }, 0.75f, 0.875f, 0},
                      CurveCase{"EaseInOut", [](float t) { return M::EaseInOut(t); }, 0.5f, 0.5f, 0},
                      // The absolute value keeps odd powers ending at 0 and 1.
                      CurveCase{"EaseOut^3", [](float t) { return M::EaseOut(t, 3); }, 0, 0, 0},
                      CurveCase{"EaseOut^3", [](float t) { return M::EaseOut(t, 3); }, 1, 1, 0},
                      CurveCase{"EaseOut^3", [](float t) { return M::EaseOut(t, 3); }, 0.5f, 0.875f, 0},
                      CurveCase{"EaseInOut^3", [](float t) { return M::EaseInOut(t, 3); }, 0.75f, 0.9375f, 0},
                      CurveCase{"EaseIn outside", [](float t) { return M::EaseIn(t); }, 2, 4, 0},
                      CurveCase{"Linear", [](float t) { return M::Linear(t); }, 1.5f, 1.5f, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Back, CurveValues,
    ::testing::Values(
        CurveCase{"EaseInBack 1.5", [](float t) { return M::EaseInBack(t, 1.5f); }, 0.5f, -0.0625f, 0},
        CurveCase{"EaseOutBack 1.5", [](float t) { return M::EaseOutBack(t, 1.5f); }, 0.5f, 1.0625f, 0},
        CurveCase{"EaseInBack 1.5", [](float t) { return M::EaseInBack(t, 1.5f); }, 1, 1, 0},
        CurveCase{"EaseOutBack 1.5", [](float t) { return M::EaseOutBack(t, 1.5f); }, 0, 0, 0},
        CurveCase{"EaseInOutBack 1.5", [](float t) { return M::EaseInOutBack(t, 1.5f); }, 0.25f, -0.080469f,
                  1e-6f},
        CurveCase{"EaseInOutBack 1.5", [](float t) { return M::EaseInOutBack(t, 1.5f); }, 0.5f, 0.5f, 0},
        CurveCase{"EaseInOutBack 1.5", [](float t) { return M::EaseInOutBack(t, 1.5f); }, 0.75f, 1.080469f,
                  1e-6f},
        CurveCase{"EaseInOutBack 1.5", [](float t) { return M::EaseInOutBack(t, 1.5f); }, 1, 1, 0},
        // Without an argument the direct functions overshoot by 1.7.
        CurveCase{"EaseInBack default", [](float t) { return M::EaseInBack(t); }, 0.5f, -0.0875f, 1e-6f},
        CurveCase{"EaseOutBack default", [](float t) { return M::EaseOutBack(t); }, 0.5f, 1.0875f, 1e-6f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The period is 1 minus the magnitude, and the offset is a quarter of the period. For 0.5 at t =
// 0.5 the decay is 2⁻⁵ = 0.03125 and the sine of 0.375 · 2π / 0.5 is -1, so EaseOutElastic gives 1
// - 0.03125 = 0.96875. EaseInOutElastic feeds 2t - 1 into both halves and scales by 0.5.
INSTANTIATE_TEST_SUITE_P(
    Elastic, CurveValues,
    ::testing::Values(
        CurveCase{"EaseOutElastic 0.5", [](float t) { return M::EaseOutElastic(t, 0.5f); }, 0.5f, 0.96875f,
                  1e-6f},
        CurveCase{"EaseInElastic 0.5", [](float t) { return M::EaseInElastic(t, 0.5f); }, 0.5f, 0.03125f,
                  1e-6f},
        // Default 0.7: period 0.3, offset 0.075.
        CurveCase{"EaseOutElastic default", [](float t) { return M::EaseOutElastic(t); }, 0.1f,
                  std::pow(2.0f, -1.0f) * std::sin((0.1f - 0.075f) * 6.2831855f / 0.3f) + 1, 1e-6f},
        CurveCase{"EaseInOutElastic 0.5", [](float t) { return M::EaseInOutElastic(t, 0.5f); }, 0.75f,
                  0.5f * std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.125f) * 6.2831855f / 0.5f) + 1, 1e-6f},
        CurveCase{"EaseInOutElastic 0.5", [](float t) { return M::EaseInOutElastic(t, 0.5f); }, 0.25f,
                  -0.5f * std::pow(2.0f, -5.0f) * std::sin((-0.5f - 0.125f) * 6.2831855f / 0.5f), 1e-6f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// At 0.8 the third arc gives 7.5625 · (0.8 - 0.81818)² + 0.937, about 0.9395. EaseInBounce is one
// minus the curve at 1 - t, so 0.2 maps back to 0.8, as do 0.9 and 0.1 in EaseInOutBounce, whose
// halves run at double speed.
INSTANTIATE_TEST_SUITE_P(
    Bounce, CurveValues,
    ::testing::Values(
        CurveCase{"EaseOutBounce", [](float t) { return M::EaseOutBounce(t); }, 0, 0, 0},
        CurveCase{"EaseOutBounce", [](float t) { return M::EaseOutBounce(t); }, 1, 1, 1e-6f},
        // The third arc peaks at 0.9995, not 1: the 0.937 is deliberate.
        CurveCase{"EaseOutBounce", [](float t) { return M::EaseOutBounce(t); }, 0.72727275f, 0.9995f, 1e-5f},
        CurveCase{"EaseOutBounce", [](float t) { return M::EaseOutBounce(t); }, 0.8181818f, 0.937f, 1e-6f},
        CurveCase{"EaseOutBounce", [](float t) { return M::EaseOutBounce(t); }, 0.8f, 0.9395f, 1e-4f},
        CurveCase{"EaseOutBounce", [](float t) { return M::EaseOutBounce(t); }, 0.72727f, 1, 1e-5f},
        CurveCase{"EaseInBounce", [](float t) { return M::EaseInBounce(t); }, 0, 0, 1e-6f},
        CurveCase{"EaseInBounce", [](float t) { return M::EaseInBounce(t); }, 0.2f, 1 - 0.9395f, 1e-4f},
        CurveCase{"EaseInOutBounce", [](float t) { return M::EaseInOutBounce(t); }, 0.5f, 0.5f, 0},
        CurveCase{"EaseInOutBounce", [](float t) { return M::EaseInOutBounce(t); }, 0.9f,
                  0.5f + 0.5f * 0.9395f, 1e-4f},
        CurveCase{"EaseInOutBounce", [](float t) { return M::EaseInOutBounce(t); }, 0.1f,
                  (1 - 0.9395f) * 0.5f, 1e-4f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MotionEquations, ElasticEndsAreExactForAnyMagnitude) {
  using Elastic = float (*)(float, float);
  for (Elastic curve : {&M::EaseInElastic, &M::EaseOutElastic, &M::EaseInOutElastic}) {
    // A magnitude of 1 leaves a period of 0, and 1.5 a negative one. The decay is still 2⁻¹⁰ at
    // its small end, so exact values of 0 and 1 need handling apart from the sine formula.
    for (float magnitude : {-0.5f, 0.0f, 0.3f, 0.5f, 0.7f, 0.99f, 1.0f, 1.5f}) {
      EXPECT_EQ(curve(0, magnitude), 0) << magnitude;
      EXPECT_EQ(curve(1, magnitude), 1) << magnitude;
    }
  }
}

TEST(MotionEquations, ElasticWithoutPeriodStaysFinite) {
  for (float t : {0.1f, 0.5f, 0.9f}) {
    // With a period of 0 the sine's argument would be a division by zero, so the curve falls back
    // to the straight line.
    EXPECT_EQ(M::EaseInElastic(t, 1), t);
    EXPECT_EQ(M::EaseOutElastic(t, 1), t);
    EXPECT_EQ(M::EaseInOutElastic(t, 1), t);
  }
}

TEST(MotionEquations, BounceDropsJustAfterTheSecondBreakpoint) {
  // Just below the breakpoint the second arc has climbed to 0.75 + 0.25 = 1; at the breakpoint the
  // third starts from 0.937 + 0.0625 = 0.9995.
  const float before = std::nextafter(0.72727275f, 0.0f);
  EXPECT_NEAR(M::EaseOutBounce(before), 1, 1e-5f);
  EXPECT_NEAR(M::EaseOutBounce(0.72727275f), 0.9995f, 1e-5f);
  EXPECT_LT(M::EaseOutBounce(0.72727275f), M::EaseOutBounce(before));
}

TEST(MotionEquations, CustomEvaluatesTheCurve) {
  const KeyframeCurve line;
  EXPECT_NEAR(M::Custom(0.3f, line), 0.3f, 1e-6f);
  const KeyframeCurve hold{{0, 0, 0, 0}, {0.5f, 1, 0, 0}};
  EXPECT_EQ(M::Custom(0.75f, hold), 1);
}

struct DispatchCase {
  MotionType type;
  float expected;  // with default records, at t = 0.25
};

TEST(MotionEquations, GetEaseFloatDispatchesWithTheRecordDefaults) {
  const EasingEquationsParameters p;
  const float t = 0.25f;
  // The records' defaults (back 1.5, elasticity 0.5) differ from the direct functions' (1.7, 0.7).
  const std::vector<DispatchCase> cases = {
      {MotionType::Custom, 0.25f},
      {MotionType::Linear, 0.25f},
      {MotionType::EaseIn, M::EaseIn(t, 2)},
      {MotionType::EaseOut, M::EaseOut(t, 2)},
      {MotionType::EaseInOut, M::EaseInOut(t, 2)},
      {MotionType::EaseInBack, M::EaseInBack(t, 1.5f)},
      {MotionType::EaseOutBack, M::EaseOutBack(t, 1.5f)},
      {MotionType::EaseInOutBack, M::EaseInOutBack(t, 1.5f)},
      {MotionType::EaseInElastic, M::EaseInElastic(t, 0.5f)},
      {MotionType::EaseOutElastic, M::EaseOutElastic(t, 0.5f)},
      {MotionType::EaseInOutElastic, M::EaseInOutElastic(t, 0.5f)},
      {MotionType::EaseInBounce, M::EaseInBounce(t)},
      {MotionType::EaseOutBounce, M::EaseOutBounce(t)},
      {MotionType::EaseInOutBounce, M::EaseInOutBounce(t)},
  };
  for (const DispatchCase& c : cases) {
    EXPECT_NEAR(M::GetEaseFloat(t, c.type, p), c.expected, 1e-6f) << static_cast<int>(c.type);
  }
  // At 0.25 a back power of 1.5 gives -0.0547 and 1.7 gives -0.0641, so this fails if the
  // dispatcher does not pass on the record's value.
  EXPECT_NE(M::GetEaseFloat(t, MotionType::EaseInBack, p), M::EaseInBack(t));
  EXPECT_NE(M::GetEaseFloat(t, MotionType::EaseOutElastic, p), M::EaseOutElastic(t));
}

TEST(MotionEquations, GetEaseFloatReadsTheRecordOfItsType) {
  // The In and Out variants share records: EaseIn reads EaseInOut, EaseInBack reads EaseInOutBack,
  // and EaseOutElastic reads EaseInOutElastic.
  EasingEquationsParameters p;
  p.EaseInOut->EasingPower = 3;
  p.EaseInOutBack->BackPower = 2;
  p.EaseInOutElastic->ElasticityPower = 0.6f;
  p.Custom->Curve = KeyframeCurve::Linear(0, 1, 1, 0);
  EXPECT_EQ(M::GetEaseFloat(0.5f, MotionType::EaseIn, p), 0.125f);
  EXPECT_EQ(M::GetEaseFloat(0.5f, MotionType::EaseInBack, p), M::EaseInBack(0.5f, 2));
  EXPECT_EQ(M::GetEaseFloat(0.3f, MotionType::EaseOutElastic, p), M::EaseOutElastic(0.3f, 0.6f));
  EXPECT_NEAR(M::GetEaseFloat(0.25f, MotionType::Custom, p), 0.75f, 1e-6f);
}

TEST(MotionEquations, GetEaseFloatOfAnUnknownTypeIsZero) {
  const EasingEquationsParameters p;
  for (int type : {14, 15, 1000, -1, -100}) {
    // A result of 0 tells this case from a fallback to Linear, which would return 0.7.
    EXPECT_EQ(M::GetEaseFloat(0.7f, static_cast<MotionType>(type), p), 0) << type;
  }
}

class MotionEquationsLog : public Engine::Testing::EngineFixture {};

TEST_F(MotionEquationsLog, AMissingSubRecordEasesWithItsDefaultAndIsReported) {
  EasingEquationsParameters p;
  // The constructors replace null records, but the field can be cleared afterwards, so
  // GetEaseFloat has to cope on its own.
  p.EaseInOutBack = nullptr;
  EXPECT_EQ(M::GetEaseFloat(0.5f, MotionType::EaseInBack, p), M::EaseInBack(0.5f, 1.5f));
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace KeloUtilities
