/*
 * Tests weighted picking of a whole number from an inclusive range. PickAt maps a given value from
 * 0 to 1 onto the candidates in ascending order, so results can be checked exactly; PickRandom is
 * checked by seeded counts and by its error result. Numbers missing from the table share the
 * weight it leaves.
 */
#include "kit/utilities/helpers/RandomWeighted.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

class RandomWeightedTest : public Engine::Testing::EngineFixture {};

TEST_F(RandomWeightedTest, ListedNumbersGetTheirWeightAndTheRestShare) {
  const std::vector<WeightedNumber> table{{2, 0.5f}};
  struct Case {
    float v;
    int expected;
  };
  // Weights in order: 1 gets 0.25, 2 gets 0.5, 3 gets 0.25.
  for (const Case& c :
       {Case{0, 1}, Case{0.25f, 1}, Case{0.26f, 2}, Case{0.75f, 2}, Case{0.76f, 3}, Case{1, 3}}) {
    // A value on a boundary belongs to the lower candidate: the running sums are 0.25, 0.75 and 1,
    // so 0.75 still gives 2.
    EXPECT_EQ(RandomWeighted::PickAt(1, 3, table, c.v), c.expected) << c.v;
  }
}

TEST_F(RandomWeightedTest, DrawsFollowTheWeights) {
  Engine::Random::Seed(11);
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) ++counts[RandomWeighted::PickRandom(1, 3, {{2, 0.5f}})];
  EXPECT_NEAR(counts[1] / 20000.0, 0.25, 0.02);
  EXPECT_NEAR(counts[2] / 20000.0, 0.5, 0.02);
  EXPECT_NEAR(counts[3] / 20000.0, 0.25, 0.02);
  counts.clear();
  for (int i = 0; i < 30000; ++i) ++counts[RandomWeighted::PickRandom(0, 2, {})];
  for (int n = 0; n <= 2; ++n) EXPECT_NEAR(counts[n] / 30000.0, 1.0 / 3, 0.02) << n;
}

TEST_F(RandomWeightedTest, TheLastCandidateTakesWhatRoundingLeaves) {
  // The weights end at 0.6 and no unlisted number takes the rest, so 0.9 falls to the last
  // candidate.
  EXPECT_EQ(RandomWeighted::PickAt(0, 1, {{0, 0.3f}, {1, 0.3f}}, 0.9f), 1);
  EXPECT_EQ(RandomWeighted::PickAt(5, 5, {}, 0.5f), 5);
}

TEST_F(RandomWeightedTest, BadArgumentsAreReportedWithMinusOne) {
  EXPECT_EQ(RandomWeighted::PickRandom(3, 1, {}), -1);
  EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Minimum value is greater than maximum value!"));
  EXPECT_EQ(RandomWeighted::PickRandom(0, 3, {{0, 0.6f}, {1, 0.6f}}), -1);
  EXPECT_TRUE(Logged(Engine::LogLevel::Error, "The used weight table is greater than 1!"));
  // A sum of 1.0005 is still tolerated, unlike the 1.2 above.
  EXPECT_NE(RandomWeighted::PickRandom(0, 3, {{0, 0.5f}, {1, 0.5005f}}), -1);
}

TEST_F(RandomWeightedTest, EntriesOutsideTheRangeDoNotDistortTheShares) {
  // 9 is not a candidate: 0 and 1 keep equal halves, with a warning about the table.
  const std::vector<WeightedNumber> table{{9, 0.5f}};
  // Had 9 used up its 0.5, the shares would be 0.25 each and 0.49 would give 1.
  EXPECT_EQ(RandomWeighted::PickAt(0, 1, table, 0.49f), 0);
  EXPECT_EQ(RandomWeighted::PickAt(0, 1, table, 0.51f), 1);
  EXPECT_FALSE(LogLines(Engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace KeloUtilities
