/*
 * Checks how command line arguments become options or an error text. ParseCommandLine returns a
 * ParseResult whose error is empty when every argument was accepted, so the tests look at the
 * error before the options. CheckRecordingOptions is a second step over options that already
 * parsed, and it judges which flags may go together with a recording or a replay. The error texts
 * are compared word for word or by their fixed parts, so a change of wording has to be made here
 * too.
 */
#include "app/CommandLine.h"
#include "app/RecordedRun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

TEST(CommandLineTest, ValidFlagsAreParsed) {
  // Flags with a value and flags without one are mixed on purpose of coverage: if --headless or
  // --no-vsync took the argument after it, or another flag failed to take its own, the rest of the
  // list would be read out of step.
  const ParseResult result = ParseCommandLine(
      {"--headless", "--frames",   "5",       "--data-dir", "/tmp/d",     "--seed",  "42",           "--size",
       "1080x2340",  "--no-vsync", "--speed", "8",          "--autoplay", "3",       "--order",      "random",
       "--demo",     "peel",       "--ads",   "fail",       "--gifts",    "decline", "--multiplied", "no"});
  // ASSERT stops the test here, so a refused flag shows its message once instead of a row of
  // failed options.
  ASSERT_EQ(result.error, "");
  EXPECT_TRUE(result.options.headless);
  EXPECT_EQ(result.options.frames, 5);
  EXPECT_EQ(result.options.dataDir, "/tmp/d");
  EXPECT_EQ(result.options.seed, 42u);
  // The one value 1080x2340 is split at the x: width 1080, height 2340.
  EXPECT_EQ(result.options.width, 1080);
  EXPECT_EQ(result.options.height, 2340);
  EXPECT_FALSE(result.options.vsync);
  EXPECT_EQ(result.options.speed, 8.0f);
  EXPECT_EQ(result.options.autoplay, 3);
  EXPECT_EQ(result.options.order, "random");
  EXPECT_EQ(result.options.demo, "peel");
  EXPECT_EQ(result.options.ads, "fail");
  EXPECT_FALSE(result.options.openGifts);
  EXPECT_FALSE(result.options.claimMultiplied);
}

TEST(CommandLineTest, TheContentFolderIsAnyFolderGiven) {
  // Nothing has been written into this folder when it is parsed, and it is still accepted: the
  // parser asks for a folder, not for what is in it.
  const Engine::Testing::TempFolder folder("content-dir");
  const ParseResult given = ParseCommandLine({"--content-dir", folder.path().string()});
  ASSERT_EQ(given.error, "");
  EXPECT_EQ(given.options.contentDir, folder.path());
  EXPECT_TRUE(ParseCommandLine({}).options.contentDir.empty()) << "empty: the folder beside the executable";

  const std::string file = (folder.path() / "file").string();
  folder.Write("file", "not a folder");
  // Three ways not to be a folder: an empty value, a plain file and a path that does not exist.
  // The empty one has to be refused here because an empty contentDir in the options already means
  // that no folder was asked for.
  for (const std::string& bad : {std::string(), file, (folder.path() / "missing").string()}) {
    const std::string error = ParseCommandLine({"--content-dir", bad}).error;
    // rfind from position 0 can match only at the very start, so this reads as "the error starts
    // with".
    EXPECT_EQ(error.rfind("bad value '" + bad + "' for --content-dir: ", 0), 0u) << error;
    EXPECT_NE(error.find("Scenes"), std::string::npos) << "names what the folder must hold: " << error;
  }
}

// The usage is made from the same table as the parser: every flag it accepts is listed, with its value.
TEST(CommandLineTest, TheUsageListsEveryFlag) {
  const std::string usage = Usage();
  // The list is written out by hand, so a new flag is covered only once it is added here.
  for (const char* flag : {"--data-dir DIR",
                           "--content-dir DIR",
                           "--headless",
                           "--frames N",
                           "--seed N",
                           "--size WxH",
                           "--no-vsync",
                           "--screenshot FILE.png",
                           "--demo render|ui|peel|skins|kit",
                           "--check-content",
                           "--remote-config FILE",
                           "--consent applies|not-applies|unknown",
                           "--ads ok|fail|no-reward",
                           "--autoplay N",
                           "--gifts open|decline",
                           "--multiplied yes|no",
                           "--shop yes|no",
                           "--order next|random",
                           "--speed X",
                           "--shots DIR",
                           "--profile",
                           "--record FILE",
                           "--replay FILE",
                           "--version",
                           "--help"}) {
    // The two spaces are the indent of a usage line; they keep a flag named inside another flag's
    // help from matching.
    const size_t at = usage.find("  " + std::string(flag));
    ASSERT_NE(at, std::string::npos) << flag << "\n" << usage;
    // Skips the indent and the flag to the character behind it. A value list that has grown, such
    // as one more "|word" after "no-reward", leaves a '|' here and fails.
    const char after = usage[at + 2 + std::string(flag).size()];
    EXPECT_TRUE(after == ' ' || after == '\n') << flag << " is followed by its help";
  }
  EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
}

struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrorTest, BadInputNamesTheProblem) {
  EXPECT_EQ(ParseCommandLine(GetParam().args).error, GetParam().error);
}

// Several values are nearly right: "5x" starts with a number but does not end with it, "0x960" has
// a width of zero, "nan" is a word that float parsers accept, and "-1" would wrap to a huge number
// if it were read as unsigned.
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

// A replay plays its recording as it was made: a flag that would decide what the recording decides
// (or add input of its own) is refused, naming it.
TEST(CommandLineTest, AReplayTakesNoFlagThatItsRecordingDecides) {
  // Each entry is a flag and its value; the refusal has to name the flag, extra[0].
  for (const std::vector<std::string>& extra :
       std::vector<std::vector<std::string>>{{"--seed", "3"},
                                             {"--size", "600x800"},
                                             {"--autoplay", "2"},
                                             {"--remote-config", "values.json"},
                                             {"--ads", "fail"},
                                             {"--speed", "4"},
                                             {"--record", "again.rec"}}) {
    std::vector<std::string> args = {"--headless", "--replay", "run.rec"};
    args.insert(args.end(), extra.begin(), extra.end());
    const ParseResult parsed = ParseCommandLine(args);
    // Parsing accepts the combination; the refusal comes only from CheckRecordingOptions.
    ASSERT_EQ(parsed.error, "");
    EXPECT_NE(CheckRecordingOptions(parsed.options).find("leave out " + extra[0]), std::string::npos)
        << extra[0];
  }
  EXPECT_EQ(CheckRecordingOptions(ParseCommandLine({"--headless", "--replay", "run.rec"}).options), "");
  // --autoplay is refused with a replay but allowed while recording, whereas a demo cannot be
  // recorded.
  EXPECT_EQ(CheckRecordingOptions(ParseCommandLine({"--autoplay", "2", "--record", "run.rec"}).options), "");
  EXPECT_NE(CheckRecordingOptions(ParseCommandLine({"--demo", "ui", "--record", "run.rec"}).options), "");
}

}  // namespace
