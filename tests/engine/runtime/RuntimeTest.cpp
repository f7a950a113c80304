#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace Engine {
namespace {

// A backend with no window whose clock reads the given times, one a call (the last one from then on).
class ScriptedClock final : public Backend {
 public:
  explicit ScriptedClock(std::vector<double> times) : times_(std::move(times)) {}
  bool PollEvents() override { return true; }
  void Present(Scene&) override {}
  double Now() const override { return times_[std::min(next_++, times_.size() - 1)]; }

 private:
  std::vector<double> times_;
  mutable size_t next_ = 0;
};

// Keeps the real length of every frame it sees.
class FrameLengths : public ComponentOf<FrameLengths> {
 public:
  std::vector<float> seen;

 protected:
  void Update() override { seen.push_back(Time::unscaledDeltaTime()); }
};

// A sound output that keeps the game time each frame gave it and plays nothing.
class RecordingOutput final : public AudioOutput {
 public:
  std::vector<float> updates;
  Voice CreateVoice() override { return 1; }
  void DestroyVoice(Voice) override {}
  void Play(Voice, const std::shared_ptr<const AudioClip>&, const VoiceSettings&) override {}
  void Apply(Voice, const VoiceSettings&) override {}
  void Stop(Voice) override {}
  bool IsPlaying(Voice) const override { return false; }
  void SetMasterGain(float) override {}
  void Update(float gameSeconds) override { updates.push_back(gameSeconds); }
  bool silent() const override { return false; }
};

// Like a browser page's backend: it owns the loop (it calls each frame itself), and its files live in
// memory until it is told to persist them; it notes after how many presented frames it was told.
class LoopOwningBackend final : public Backend {
 public:
  int loopCalls = 0;
  int presented = 0;
  std::vector<int> persistedAfter;
  bool PollEvents() override { return true; }
  void Present(Scene&) override { ++presented; }
  double Now() const override { return 0; }
  void Loop(const std::function<bool()>& frame) override {
    ++loopCalls;
    while (frame()) {
    }
  }
  void PersistData() override { persistedAfter.push_back(presented); }
};

// Writes to the store in the frames named (counted from 0).
class WritesInFrames : public ComponentOf<WritesInFrames> {
 public:
  std::vector<int> frames;

 protected:
  void Update() override {
    if (std::find(frames.begin(), frames.end(), frame_) != frames.end())
      KeyValueStore::Current().SetInt("coins", frame_);
    ++frame_;
  }

 private:
  int frame_ = 0;
};

// The run goes through the backend's loop, and the backend is told to persist at the end of each frame
// whose writes reached the save, and of no other, so that a closed page loses at most one frame's.
TEST(RuntimeTest, TheBackendsLoopRunsTheFramesAndPersistsAfterEachFrameThatWrote) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("sticker-room-persist-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  {
    RuntimeOptions options;
    options.dataFolder = folder;
    auto backend = std::make_unique<LoopOwningBackend>();
    LoopOwningBackend& page = *backend;
    Runtime runtime(options, std::move(backend));
    runtime.scene().CreateObject("Writer")->AddComponent<WritesInFrames>()->frames = {1, 3};
    EXPECT_EQ(runtime.Run(5), 5);
    EXPECT_EQ(page.loopCalls, 1);
    EXPECT_EQ(page.persistedAfter, (std::vector<int>{2, 4}));
    EXPECT_EQ(runtime.store().GetInt("coins"), 3);
  }
  std::filesystem::remove_all(folder);
}

// A stall (a breakpoint, a dragged window) counts as at most a third of a second of play, and a clock
// that went back as none.
TEST(RuntimeTest, ARealTimeFrameLastsWhatTheClockSaysUpToAThirdOfASecond) {
  struct Case {
    double gap;   // seconds the clock moved since the last frame
    float frame;  // the frame's length
  };
  const Case cases[] = {{0.016, 0.016f}, {0.3, 0.3f}, {0.34, 1.0f / 3}, {5, 1.0f / 3}, {-1, 0}};
  std::vector<double> times{100};  // when the run starts
  for (const Case& c : cases) times.push_back(times.back() + c.gap);
  RuntimeOptions options;
  options.realTime = true;
  Runtime runtime(options, std::make_unique<ScriptedClock>(times));
  auto* lengths = runtime.scene().CreateObject("Lengths")->AddComponent<FrameLengths>();
  runtime.Run(static_cast<int>(std::size(cases)));
  ASSERT_EQ(lengths->seen.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(lengths->seen[i], cases[i].frame, 1e-6f) << "the clock moved " << cases[i].gap << " s";
  }
}

// The runtime plays through the output it is handed (the app hands it the backend's sound device),
// updated once a frame with the frame's game time; with none it falls back to the silent output.
TEST(RuntimeTest, TheHandedInSoundOutputIsUpdatedEveryFrameWithTheGameTime) {
  RecordingOutput* handed = nullptr;
  RuntimeOptions options;
  options.openAudio = [&handed] {
    auto output = std::make_unique<RecordingOutput>();
    handed = output.get();
    return output;
  };
  {
    Runtime runtime(options);
    EXPECT_EQ(&runtime.audio(), handed);
    EXPECT_EQ(&Audio::output(), handed);
    Time::SetTimeScale(0.5f);
    runtime.Step(0.1f);
    runtime.Step(0.2f);
    EXPECT_EQ(handed->updates.size(), 2u);
    EXPECT_FLOAT_EQ(handed->updates[0], 0.05f);
    EXPECT_FLOAT_EQ(handed->updates[1], 0.1f);
  }
  options.openAudio = [] { return std::unique_ptr<AudioOutput>(); };
  Runtime silent(options);
  EXPECT_TRUE(silent.audio().silent());
}

}  // namespace
}  // namespace Engine
