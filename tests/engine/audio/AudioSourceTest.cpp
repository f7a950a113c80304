#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/WavStream.h"
#include "engine/backend/OpenALOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/JsonFile.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

class AudioSourceTest : public EngineFixture {
 protected:
  AudioSource& MakeSource(float clipSeconds) {
    AudioSource* source = scene().CreateObject("Speaker")->AddComponent<AudioSource>();
    source->clip = SilentClip(clipSeconds);
    return *source;
  }
};

TEST_F(AudioSourceTest, TheSilentOutputEndsASoundOnceItsLengthHasPassedInGameTime) {
  ASSERT_TRUE(runtime().audio().silent());
  AudioSource& source = MakeSource(0.5f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  Step(0.1f, 4);
  EXPECT_TRUE(source.isPlaying());
  Step(0.1f, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchChangesHowLongASoundLasts) {
  AudioSource& source = MakeSource(1.0f);
  source.pitch = 2;
  source.Play();
  Step(0.1f, 4);
  EXPECT_TRUE(source.isPlaying());
  Step(0.1f, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingUntilStopped) {
  AudioSource& source = MakeSource(0.2f);
  source.loop = true;
  source.Play();
  Step(0.1f, 10);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StoppedGameTimeHoldsTheSound) {
  AudioSource& source = MakeSource(0.2f);
  source.Play();
  Time::SetTimeScale(0);
  Step(0.1f, 10);
  EXPECT_TRUE(source.isPlaying());
  Time::SetTimeScale(1);
  Step(0.1f, 2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MutingSilencesWithoutStoppingAndPlayRestartsFromTheBeginning) {
  AudioSource& source = MakeSource(0.3f);
  source.mute = true;
  source.Play();
  Step(0.1f, 2);
  EXPECT_TRUE(source.isPlaying());
  source.Play();
  Step(0.1f, 2);
  EXPECT_TRUE(source.isPlaying());
  Step(0.1f, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSoundAndAClipIsNeededToPlay) {
  AudioSource& source = MakeSource(1.0f);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.clip = nullptr;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObject) {
  GameObject* object = scene().CreateObject("Music");
  AudioSource* source;
  {
    Scene::ConstructionScope scope(scene());
    source = object->AddComponent<AudioSource>();
    source->clip = SilentClip(1);
    source->playOnAwake = true;
  }
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheGlobalVolumeIsClamped) {
  Audio::SetVolume(3);
  EXPECT_EQ(Audio::volume(), 1.0f);
  Audio::SetVolume(-1);
  EXPECT_EQ(Audio::volume(), 0.0f);
}

// OpenAL reads its configuration once per process, so each of these runs in a process of its own.
class SoundDeviceTest : public ::testing::Test {
 protected:
  SoundDeviceTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SoundDeviceTest, ADeviceThatOpensPlaysAndStopsThroughOpenAL) {
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "null", 1);
        const auto output = OpenALOutput::OpenOrSilent();
        const auto clip = SilentClip(5);
        const auto voice = output->CreateVoice();
        output->Play(voice, clip, {0.5f, 1.5f, false});
        const bool played = output->IsPlaying(voice);
        output->Stop(voice);
        const bool ok = !output->silent() && played && !output->IsPlaying(voice);
        output->DestroyVoice(voice);
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Plays a streamed clip on a fresh voice, refilling its queue every 20 ms for `seconds` of real time;
// whether it was still playing then.
bool PlaysAfter(AudioOutput& output, const std::shared_ptr<AudioClip>& clip, bool loop, float seconds) {
  const auto voice = output.CreateVoice();
  output.Play(voice, clip, {1, 1, loop});
  for (float waited = 0; waited < seconds; waited += 0.02f) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    output.Update(0.02f);
  }
  const bool playing = output.IsPlaying(voice);
  output.Stop(voice);
  const bool stopped = !output.IsPlaying(voice);
  output.DestroyVoice(voice);
  return playing && stopped;
}

// A clip streamed from the file `name` of `folder`, whatever its length.
std::shared_ptr<AudioClip> StreamedClip(const TempFolder& folder, const char* name) {
  std::string head, error;
  WavLayout layout;
  ReadWholeFile(folder.path() / name, head);
  WavLayout::Parse(head, head.size(), layout, error);
  return std::make_shared<AudioClip>(std::make_shared<WavStream>(folder.path() / name, layout));
}

// Far more than one queue's worth of frames is heard, the end of a stream that does not loop ends the
// sound, and one that loops goes round.
TEST_F(SoundDeviceTest, AStreamedClipIsRefilledAsItPlaysAndLoopsByItsStart) {
  const TempFolder folder("stream");
  folder.Write("long.wav", RampWavBytes(1, 44100, 3 * 44100));
  folder.Write("short.wav", RampWavBytes(1, 44100, 44100 / 4));
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "null", 1);
        const auto output = OpenALOutput::OpenOrSilent();
        const bool heardPastTheQueue = PlaysAfter(*output, StreamedClip(folder, "long.wav"), false, 2.4f);
        const bool endedAtItsEnd = !PlaysAfter(*output, StreamedClip(folder, "short.wav"), false, 0.6f);
        const bool looped = PlaysAfter(*output, StreamedClip(folder, "short.wav"), true, 0.8f);
        std::exit(!output->silent() && heardPastTheQueue && endedAtItsEnd && looped ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The fallback is told in the log (a message), and nothing of the failed probe reaches the console.
TEST_F(SoundDeviceTest, WithNoDeviceTheOutputFallsBackToSilenceByItselfAndQuietly) {
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        Log::SetEchoMessages(false);
        bool told = false;
        Log::AddListener([&told](LogLevel level, const std::string& line) {
          told |=
              level == LogLevel::Message && line.find("No sound device could be opened") != std::string::npos;
        });
        const auto output = OpenALOutput::OpenOrSilent();
        std::exit(output->silent() && told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^$");
}

// The usual probe of every sound system, as the game's start makes it: whether a device opens or
// not, ALSA's and OpenAL's reports stay off the console.
TEST_F(SoundDeviceTest, TheDefaultProbePrintsNothing) {
  EXPECT_EXIT(
      {
        unsetenv("ALSOFT_DRIVERS");
        unsetenv("ALSOFT_LOGLEVEL");
        Log::SetEchoMessages(false);
        const auto output = OpenALOutput::OpenOrSilent();
        std::exit(output ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace Engine::Testing
