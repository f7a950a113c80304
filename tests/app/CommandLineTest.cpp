#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ValidFlagsAreParsed) {
  const ParseResult result =
      ParseCommandLine({"--headless", "--frames", "5", "--data-dir", "/tmp/d", "--seed", "42", "--size",
                        "1080x2340", "--no-vsync", "--speed", "8", "--autoplay", "3", "--order", "random"});
  ASSERT_EQ(result.error, "");
  EXPECT_TRUE(result.options.headless);
  EXPECT_EQ(result.options.frames, 5);
  EXPECT_EQ(result.options.dataDir, "/tmp/d");
  EXPECT_EQ(result.options.seed, 42u);
  EXPECT_EQ(result.options.width, 1080);
  EXPECT_EQ(result.options.height, 2340);
  EXPECT_FALSE(result.options.vsync);
  EXPECT_EQ(result.options.speed, 8.0f);
  EXPECT_EQ(result.options.autoplay, 3);
  EXPECT_EQ(result.options.order, "random");
}

struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrorTest, BadInputNamesTheProblem) {
  EXPECT_EQ(ParseCommandLine(GetParam().args).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineErrorTest,
                         ::testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus'"},
                                           BadCase{{"--frames"}, "option --frames needs a value"},
                                           BadCase{{"--frames", "ten"}, "bad value 'ten' for --frames"},
                                           BadCase{{"--frames", "0"}, "bad value '0' for --frames"},
                                           BadCase{{"--frames", "5x"}, "bad value '5x' for --frames"},
                                           BadCase{{"--size", "540"}, "bad value '540' for --size"},
                                           BadCase{{"--size", "0x960"}, "bad value '0x960' for --size"},
                                           BadCase{{"--consent", "maybe"}, "bad value 'maybe' for --consent"},
                                           BadCase{{"--speed", "nan"}, "bad value 'nan' for --speed"},
                                           BadCase{{"--order", "backwards"},
                                                   "bad value 'backwards' for --order"},
                                           BadCase{{"--seed", "-1"}, "bad value '-1' for --seed"}));

}  // namespace
