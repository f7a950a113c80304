// The recordings under tests/app/recordings replayed by the executable, headless, each to its last
// recorded state; and recordings changed on purpose (a constant, a recorded value, the format), each
// refused or stopped with the frame and field named.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

const std::filesystem::path kRecordings = STICKER_ROOM_RECORDINGS;

struct Replayed {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

Replayed Replay(const std::filesystem::path& recording) {
  TempFolder folder;
  const std::filesystem::path errors = folder.path() / "stderr.txt";
  Replayed result;
  {
    ChildProcess game(STICKER_ROOM_EXECUTABLE, {"--headless", "--replay", recording.string()}, errors);
    while (const auto line = game.ReadLine(600)) result.output += *line + "\n";
    result.exitCode = game.Wait();
  }
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  result.output += text.str();
  return result;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The recording `name` with the first match of `pattern` replaced, written into `folder`.
std::filesystem::path Tampered(const TempFolder& folder, const std::string& name, const std::string& pattern,
                               const std::string& replacement) {
  const std::string original = ReadText(kRecordings / name);
  const std::string changed =
      std::regex_replace(original, std::regex(pattern), replacement, std::regex_constants::format_first_only);
  EXPECT_NE(changed, original) << pattern << " is not in " << name;
  const std::filesystem::path path = folder.path() / name;
  std::ofstream(path, std::ios::binary) << changed;
  return path;
}

// The last frame a recording tells of, from its end line.
int LastFrame(const std::string& name) {
  std::smatch end;
  const std::string text = ReadText(kRecordings / name);
  return std::regex_search(text, end, std::regex("\\{\"end\":([0-9]+)\\}")) ? std::stoi(end[1]) : -1;
}

class RecordingReplays : public testing::TestWithParam<const char*> {};

TEST_P(RecordingReplays, ToItsLastRecordedState) {
  const Replayed replayed = Replay(kRecordings / GetParam());
  EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("replay-matched frames=" + std::to_string(LastFrame(GetParam()))),
            std::string::npos)
      << replayed.output;
}

// A first level played by hand in a window (the mouse driven by xdotool), a level whose win pays a
// gift (self-play, from a save two levels in), and a level quit in its colouring by hand.
INSTANTIATE_TEST_SUITE_P(Recordings, RecordingReplays,
                         testing::Values("first-level-by-hand.rec", "win-with-gift.rec",
                                         "level-quit-half-way.rec"));

struct Tampering {
  const char* what;
  const char* recording;
  const char* pattern;
  const char* replacement;
  const char* expected;  // a regular expression the output must hold
};

class ChangedRecording : public testing::TestWithParam<Tampering> {};

TEST_P(ChangedRecording, StopsAndSaysWhere) {
  TempFolder folder;
  const Tampering& t = GetParam();
  const Replayed replayed = Replay(Tampered(folder, t.recording, t.pattern, t.replacement));
  EXPECT_EQ(replayed.exitCode, 1) << replayed.output;
  EXPECT_TRUE(std::regex_search(replayed.output, std::regex(t.expected))) << t.what << "\n"
                                                                          << replayed.output;
}

INSTANTIATE_TEST_SUITE_P(
    Tamperings, ChangedRecording,
    testing::Values(
        // Another seed draws another reward: the coins differ at the first check after the win.
        Tampering{"the seed", "first-level-by-hand.rec", "\"seed\":1,", "\"seed\":2,",
                  "replay-diverged frame=2700 field=coins: recorded 21, replayed 26"},
        Tampering{"a recorded value", "win-with-gift.rec", "\\[\"peel\",\"0.0973662809\"\\]",
                  "[\"peel\",\"0.1\"]",
                  "replay-diverged frame=240 field=peel: recorded 0.1, replayed 0.0973662809"},
        // A slower clock: the first pull of the peel lands elsewhere.
        Tampering{"the time step", "level-quit-half-way.rec", "\"step\":0.01666666753590107", "\"step\":0.02",
                  "replay-diverged frame=[0-9]+ field=[a-zA-Z]+: recorded"},
        Tampering{"an older format", "level-quit-half-way.rec", "\"format\":1,", "\"format\":0,",
                  "was recorded by an older build .*recording format 0.* record it again"},
        Tampering{"a damaged line", "level-quit-half-way.rec", "\\{\"frame\":([0-9]+),\"pointer\"",
                  "{\"frame\":\"x\",\"pointer\"", "line [0-9]+ of the recording .* is damaged"}),
    [](const testing::TestParamInfo<Tampering>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A recording made by another build says so when it no longer replays.
TEST(ReplayTest, ARecordingOfAnotherBuildThatDivergesNamesBothBuilds) {
  TempFolder folder;
  const std::filesystem::path once = Tampered(
      folder, "win-with-gift.rec", "\"build\":\"sticker-room [^\"]*\"", "\"build\":\"sticker-room 0.0.1\"");
  const std::string changed =
      std::regex_replace(ReadText(once), std::regex("\\[\"coins\",\"42\"\\]"), "[\"coins\",\"40\"]",
                         std::regex_constants::format_first_only);
  std::ofstream(once, std::ios::binary) << changed;
  const Replayed replayed = Replay(once);
  EXPECT_EQ(replayed.exitCode, 1);
  EXPECT_NE(replayed.output.find("this recording was made by sticker-room 0.0.1 and this is sticker-room"),
            std::string::npos)
      << replayed.output;
}

}  // namespace
}  // namespace Engine::Testing
