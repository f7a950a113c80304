// A run recorded frame by frame and played back: the file keeps what the run started from and every
// input by frame; a replay gives the same state at every check, drops the platform's own input, and
// stops at the first field that differs, naming its frame.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Replayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

// Counts the presses it sees, where they were and a random draw per press: a state input decides.
class PressTally : public ComponentOf<PressTally> {
 public:
  static inline int presses = 0;
  static inline float xs = 0;
  static inline uint64_t draws = 0;

 protected:
  void Update() override {
    if (!Input::GetPointerDown()) return;
    ++presses;
    xs += Input::pointerPosition().x;
    draws = draws * 31 + Random::NextBits() % 1000;
  }
};

class TallyFields final : public StateSource {
 public:
  StateFields Fields() const override {
    return {{"presses", std::to_string(PressTally::presses)},
            {"xs", std::to_string(PressTally::xs)},
            {"draws", std::to_string(PressTally::draws)}};
  }
};

// A runtime of its own, seeded, with the tally in its scene.
std::unique_ptr<Runtime> TallyRuntime(uint64_t seed) {
  RuntimeOptions options;
  options.seed = seed;
  options.repeatable = true;
  auto runtime = std::make_unique<Runtime>(options);
  PressTally::presses = 0;
  PressTally::xs = 0;
  PressTally::draws = 0;
  runtime->scene().CreateObject("Tally")->AddComponent<PressTally>();
  return runtime;
}

void Tap(float x) {
  Input::QueueEvent({PointerAction::Press, vec2(x, 10), PointerSource::Touch, 3});
  Input::QueueEvent({PointerAction::Release, vec2(x, 10), PointerSource::Touch, 3});
}

class RecordAndReplayTest : public testing::Test {
 protected:
  // 150 frames with a tap on frames 10, 70 and 130 and the back action on frame 20.
  void RecordRun() {
    auto runtime = TallyRuntime(42);
    RecordingStart start;
    start.seed = 42;
    start.build = "test build";
    Recorder recorder(file_, start, fields_);
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    runtime->SetFrameObserver(&recorder);
    for (int frame = 1; frame <= 150; ++frame) {
      if (frame % 60 == 10) Tap(100.0f + frame);
      if (frame == 20) Input::QueueBack();
      runtime->Step(1.0f / 60.0f);
    }
    recorder.Finish();
    recorded_ = fields_.Fields();
  }

  Recording Read() {
    Recording recording;
    std::string error;
    EXPECT_TRUE(ReadRecording(file_, recording, error)) << error;
    return recording;
  }

  // Replays `recording` from a runtime seeded as it says; `stray` is queued before every frame as the
  // window's own pointer would be.
  Replayer::Outcome Replay(const Recording& recording, std::string& report, bool stray = false) {
    auto runtime = TallyRuntime(recording.start.seed);
    Replayer replayer(recording, fields_, *runtime, "test build");
    runtime->SetFrameObserver(&replayer);
    for (int frame = 0; frame < 1000 && !runtime->quitRequested(); ++frame) {
      if (stray) Tap(7);
      runtime->Step(recording.start.step);
    }
    report = replayer.Report();
    return replayer.outcome();
  }

  TempFolder folder_{"replay"};
  std::filesystem::path file_ = folder_.path() / "run.rec";
  TallyFields fields_;
  StateFields recorded_;
};

TEST_F(RecordAndReplayTest, TheFileHoldsTheStartTheInputByFrameAndAStateEverySixtyFramesAndAtTheEnd) {
  RecordRun();
  const Recording recording = Read();
  EXPECT_EQ(recording.start.seed, 42u);
  EXPECT_EQ(recording.start.build, "test build");
  EXPECT_TRUE(recording.ended);
  EXPECT_EQ(recording.lastFrame, 150);
  std::vector<int> inputFrames;
  for (const auto& [frame, input] : recording.inputs) inputFrames.push_back(frame);
  EXPECT_EQ(inputFrames, (std::vector<int>{10, 20, 70, 130}));
  const FrameInput& tap = recording.inputs.at(70);
  ASSERT_EQ(tap.pointer.size(), 2u);
  EXPECT_EQ(tap.pointer[0].action, PointerAction::Press);
  EXPECT_EQ(tap.pointer[0].source, PointerSource::Touch);
  EXPECT_EQ(tap.pointer[0].fingerId, 3);
  EXPECT_FLOAT_EQ(tap.pointer[0].position.x, 170.0f);
  EXPECT_TRUE(recording.inputs.at(20).back);
  std::vector<int> checkFrames;
  for (const auto& [frame, fields] : recording.checks) checkFrames.push_back(frame);
  EXPECT_EQ(checkFrames, (std::vector<int>{60, 120, 150}));
  EXPECT_EQ(recording.checks.at(150), recorded_);
  EXPECT_EQ(PressTally::presses, 3);  // the recorder passed every input on to the run
}

TEST_F(RecordAndReplayTest, TheSaveRemoteValuesAndSettingsComeBackAsWritten) {
  RecordingStart start;
  start.seed = 1ull << 60;
  start.step = 1.0f / 30.0f;
  start.width = 320;
  start.height = 640;
  start.dpi = 96;
  start.remoteValues = {{"interstitialPlacement", 2}};
  start.settings = {{"ads", "fail"}};
  start.save = {{"COUNT", int32_t{-7}}, {"COINS", 0.1f}, {"STATE", std::string("{\"a\":[1,2]}\n")}};
  { RecordingWriter writer(file_, start); }
  const Recording back = Read();
  EXPECT_EQ(back.start.seed, start.seed);
  EXPECT_EQ(back.start.step, start.step);
  EXPECT_EQ(back.start.width, 320);
  EXPECT_EQ(back.start.height, 640);
  EXPECT_EQ(back.start.dpi, 96);
  EXPECT_EQ(back.start.remoteValues, start.remoteValues);
  EXPECT_EQ(back.start.settings, start.settings);
  EXPECT_EQ(back.start.save, start.save);
  EXPECT_FALSE(back.ended);
}

TEST_F(RecordAndReplayTest, AReplayMatchesEveryCheckAndDropsThePlatformsOwnInput) {
  RecordRun();
  std::string report;
  EXPECT_EQ(Replay(Read(), report, /*stray=*/true), Replayer::Outcome::Matched) << report;
  EXPECT_EQ(report, "replay-matched frames=150 checks=3");
  EXPECT_EQ(PressTally::presses, 3);
}

TEST_F(RecordAndReplayTest, AChangedRecordedValueStopsTheReplayAtItsFrameNamingTheField) {
  RecordRun();
  Recording recording = Read();
  recording.checks.at(120)[1].second = "0";
  std::string report;
  EXPECT_EQ(Replay(recording, report), Replayer::Outcome::Diverged);
  EXPECT_EQ(report.rfind("replay-diverged frame=120 field=xs: recorded 0, replayed ", 0), 0u) << report;
  EXPECT_EQ(PressTally::presses, 2);  // stopped there: the third tap never came
}

TEST_F(RecordAndReplayTest, AnotherSeedDivergesAtTheFirstCheckAfterItsDraw) {
  RecordRun();
  Recording recording = Read();
  recording.start.seed = 43;
  std::string report;
  EXPECT_EQ(Replay(recording, report), Replayer::Outcome::Diverged);
  EXPECT_EQ(report.rfind("replay-diverged frame=60 field=draws", 0), 0u) << report;
}

TEST_F(RecordAndReplayTest, ARecordingCutShortReplaysToItsLastFrameAndSaysSo) {
  RecordRun();
  Recording recording = Read();
  recording.ended = false;
  recording.lastFrame = 130;
  recording.checks.erase(150);
  std::string report;
  EXPECT_EQ(Replay(recording, report), Replayer::Outcome::Matched);
  EXPECT_NE(report.find("frames=130 checks=2 (the recording stops without its end"), std::string::npos)
      << report;
}

// A window resized during the recording: the replay's screen changes in the same frame.
TEST_F(RecordAndReplayTest, AResizedScreenIsRecordedAndReplayedInItsFrame) {
  {
    auto runtime = TallyRuntime(1);
    Recorder recorder(file_, RecordingStart{}, fields_);
    runtime->SetFrameObserver(&recorder);
    runtime->Step(1.0f / 60.0f);
    Screen::Set(600, 800);
    runtime->Step(1.0f / 60.0f);
  }
  Screen::Set(540, 960);
  const Recording recording = Read();
  EXPECT_EQ(recording.screens, (std::map<int, std::pair<int, int>>{{2, {600, 800}}}));
  std::string report;
  EXPECT_EQ(Replay(recording, report), Replayer::Outcome::Matched) << report;
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 800);
  Screen::Set(540, 960);
}

TEST_F(RecordAndReplayTest, FilesThatAreNoRecordingOfThisFormatAreRefusedWithTheFix) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "is empty"},
      {"hello\n", "is not a recording of this game"},
      {"{\"recording\":\"sticker-room recording\",\"format\":0,\"build\":\"sticker-room 0.0.9\"}\n",
       "was recorded by an older build (sticker-room 0.0.9, recording format 0)"},
      {"{\"recording\":\"sticker-room recording\",\"format\":99}\n", "was recorded by a newer build"},
      {"{\"recording\":\"sticker-room recording\",\"format\":1,\"seed\":\"x\"}\n", "line 1 of the recording"},
      // A step no float holds: refused, not converted.
      {"{\"recording\":\"sticker-room recording\",\"format\":1,\"build\":\"b\",\"seed\":1,\"step\":1e300,"
       "\"screen\":[540,960,160],\"remote\":{},\"settings\":{},\"save\":{}}\n",
       "line 1 of the recording"},
  };
  for (const auto& [text, expected] : cases) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
    Recording recording;
    std::string error;
    EXPECT_FALSE(ReadRecording(file_, recording, error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

// An edited file could claim frames no recorder writes: a replay would play them out one by one.
TEST_F(RecordAndReplayTest, FramesFarFromAnyCheckAreRefusedAsDamage) {
  RecordRun();
  std::ifstream in(file_, std::ios::binary);
  const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::pair<std::string, std::string>> edits = {
      {"{\"end\":150}", "{\"end\":2000000000}"},           // the end far past the last check
      {"{\"end\":150}", "{\"frame\":900,\"back\":true}"},  // an input far past it, cut short
      {"]],\"frame\":60}", "]],\"frame\":59}"},            // 61 frames between two checks
  };
  for (const auto& [from, to] : edits) {
    std::string edited = recorded;
    const size_t at = edited.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    edited.replace(at, from.size(), to);
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << edited;
    Recording recording;
    std::string error;
    EXPECT_FALSE(ReadRecording(file_, recording, error)) << to;
    EXPECT_NE(error.find("run further than 60 past a check"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace Engine::Testing
