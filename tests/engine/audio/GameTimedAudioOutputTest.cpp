// A sound device under recorded and replayed runs: it plays what it is asked to, but a voice ends when
// its clip's length has passed in game time, whatever the device's own clock says.
#include <gtest/gtest.h>

#include "engine/audio/GameTimedAudioOutput.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/SilentClip.h"

namespace Engine::Testing {
namespace {

// A device whose voices play on for ever, and that counts what it is asked.
class EndlessDevice final : public AudioOutput {
 public:
  int plays = 0, stops = 0, destroyed = 0;
  Voice CreateVoice() override { return next_++; }
  void DestroyVoice(Voice) override { ++destroyed; }
  void Play(Voice, const std::shared_ptr<const AudioClip>&, const VoiceSettings&) override { ++plays; }
  void Apply(Voice, const VoiceSettings&) override {}
  void Stop(Voice) override { ++stops; }
  bool IsPlaying(Voice) const override { return true; }
  void SetMasterGain(float) override {}
  void Update(float) override {}
  bool silent() const override { return false; }

 private:
  Voice next_ = 40;
};

TEST(GameTimedAudioOutputTest, AVoiceEndsAfterItsClipInGameTimeWhileTheDevicePlaysIt) {
  auto device = std::make_unique<EndlessDevice>();
  EndlessDevice& seen = *device;
  GameTimedAudioOutput output(std::move(device));
  const AudioOutput::Voice voice = output.CreateVoice();
  const AudioOutput::Voice other = output.CreateVoice();
  output.Play(voice, SilentClip(0.5f), {});
  output.Play(other, SilentClip(0.5f), {1, 2, false});  // twice the speed: a quarter of a second
  output.Update(0.3f);
  EXPECT_TRUE(output.IsPlaying(voice));
  EXPECT_FALSE(output.IsPlaying(other));
  output.Update(0.3f);
  EXPECT_FALSE(output.IsPlaying(voice));
  output.Play(voice, SilentClip(0.5f), {});
  output.Stop(voice);
  EXPECT_FALSE(output.IsPlaying(voice));
  output.DestroyVoice(voice);
  EXPECT_EQ(seen.plays, 3);
  EXPECT_EQ(seen.stops, 1);
  EXPECT_EQ(seen.destroyed, 1);
  EXPECT_FALSE(output.silent());
}

TEST(GameTimedAudioOutputTest, ARepeatableRunPutsTheDeviceItOpensUnderTheGameClock) {
  RuntimeOptions options;
  options.repeatable = true;
  options.openAudio = [] { return std::make_unique<EndlessDevice>(); };
  Runtime runtime(options);
  const AudioOutput::Voice voice = runtime.audio().CreateVoice();
  runtime.audio().Play(voice, SilentClip(0.1f), {});
  runtime.Step(0.2f);
  EXPECT_FALSE(runtime.audio().IsPlaying(voice));
}

}  // namespace
}  // namespace Engine::Testing
