#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/backend/OpenALOutput.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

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

TEST_F(SoundDeviceTest, WithNoDeviceTheOutputFallsBackToSilenceByItself) {
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        Log::SetEchoMessages(false);
        const auto output = OpenALOutput::OpenOrSilent();
        std::exit(output->silent() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "No sound device could be opened");
}

}  // namespace
}  // namespace Engine::Testing
