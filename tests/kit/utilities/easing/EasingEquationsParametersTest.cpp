/*
 * Checks how the parameter records behind the easing curves are built, shared, copied and
 * repaired. Constructors take records by shared pointer and fill the missing ones with defaults,
 * so a caller keeps access to what it passed in, whereas copying the whole set gives separate
 * records. EasingType then joins a set to a curve choice.
 */
#include "kit/utilities/easing/EasingEquationsParameters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/utilities/easing/EasingType.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using P = EasingEquationsParameters;

// A flag of true demands the default in that record and false demands something else, so a wrongly
// filled record fails either way. The curve is probed at 0.4, where the default straight line
// returns 0.4.
void ExpectDefaults(const P& p, bool custom, bool inOut, bool back, bool elastic) {
  EXPECT_EQ(std::abs(p.Custom->Curve.Evaluate(0.4f) - 0.4f) < 1e-6f, custom);
  EXPECT_EQ(p.EaseInOut->EasingPower == 2, inOut);
  EXPECT_EQ(p.EaseInOutBack->BackPower == 1.5f, back);
  EXPECT_EQ(p.EaseInOutElastic->ElasticityPower == 0.5f, elastic);
}

TEST(EasingEquationsParameters, EveryConstructorDefaultsWhatItIsNotGiven) {
  ExpectDefaults(P(), true, true, true, true);
  ExpectDefaults(P(std::make_shared<P::CustomParameters>()), true, true, true, true);
  ExpectDefaults(P(std::make_shared<P::EaseInOutParameters>(5)), true, false, true, true);
  ExpectDefaults(P(std::make_shared<P::EaseInOutBackParameters>(3.0f)), true, true, false, true);
  ExpectDefaults(P(std::make_shared<P::EaseInOutElasticParameters>(0.2f)), true, true, true, false);
}

TEST(EasingEquationsParameters, PassedRecordsAreSharedWithTheCaller) {
  auto inOut = std::make_shared<P::EaseInOutParameters>(3);
  auto back = std::make_shared<P::EaseInOutBackParameters>(1.0f);
  auto elastic = std::make_shared<P::EaseInOutElasticParameters>(0.1f);
  auto custom = std::make_shared<P::CustomParameters>();
  const P single(inOut);
  const P all(custom, inOut, back, elastic);
  inOut->EasingPower = 4;
  EXPECT_EQ(single.EaseInOut->EasingPower, 4);
  EXPECT_EQ(all.EaseInOut.get(), inOut.get());
  EXPECT_EQ(all.EaseInOutBack.get(), back.get());
  EXPECT_EQ(all.EaseInOutElastic.get(), elastic.get());
  EXPECT_EQ(all.Custom.get(), custom.get());
}

TEST(EasingEquationsParameters, ACopyIsIndependent) {
  P original;
  // A copy that merely shared the pointers would turn the original's power into 7 too.
  P copy = original;
  copy.EaseInOut->EasingPower = 7;
  EXPECT_EQ(original.EaseInOut->EasingPower, 2);
  P assigned;
  assigned = copy;
  copy.EaseInOutBack->BackPower = 9;
  EXPECT_EQ(assigned.EaseInOut->EasingPower, 7);
  EXPECT_EQ(assigned.EaseInOutBack->BackPower, 1.5f);
}

TEST(EasingEquationsParameters, SubRecordConstructorsStoreTheirArgument) {
  EXPECT_EQ(P::EaseInOutParameters().EasingPower, 2);
  EXPECT_EQ(P::EaseInOutParameters(6).EasingPower, 6);
  EXPECT_EQ(P::EaseInOutBackParameters(2.5f).BackPower, 2.5f);
  EXPECT_EQ(P::EaseInOutElasticParameters(0.25f).ElasticityPower, 0.25f);
}

TEST(EasingType, HoldsTheCurveAndItsParameters) {
  P p;
  p.EaseInOut->EasingPower = 3;
  const EasingType type(MotionType::EaseIn, p);
  EXPECT_EQ(type.Easing, MotionType::EaseIn);
  // EaseIn raises 0.5 to the power 3, giving 0.125; the default power of 2 would give 0.25.
  EXPECT_EQ(type.Ease(0.5f), 0.125f);
}

class EasingParametersLog : public Engine::Testing::EngineFixture {};

TEST_F(EasingParametersLog, AMissingRecordIsReplacedByADefaultOne) {
  const P p(nullptr, std::make_shared<P::EaseInOutParameters>(3), nullptr, nullptr);
  ExpectDefaults(p, true, false, true, true);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 3u);
  // The typed empty pointer picks the constructor; a bare nullptr would fit several of them and
  // not compile.
  const P single(std::shared_ptr<P::EaseInOutBackParameters>{});
  ExpectDefaults(single, true, true, true, true);
}

}  // namespace
}  // namespace KeloUtilities
