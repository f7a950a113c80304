/*
 * Tests a sound driven by a growing motion value. RecordMotion compares the value with the last
 * one: a large enough increase plays the source, with pitch and volume set by its size, and a
 * lasting lack of increase stops it. Activate must come first; End stops the sound and ends
 * recording.
 */
#include "kit/utilities/motion/MotionToSound.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

class MotionToSoundTest : public Engine::Testing::EngineFixture {
 protected:
  MotionToSoundTest() {
    Engine::GameObject* object = scene().CreateObject("Slider");
    audio = object->AddComponent<Engine::AudioSource>();
    audio->clip = std::make_shared<Engine::AudioClip>(std::vector<int16_t>(1000), 1, 1000);
    // A looping clip does not run out by itself, so a stop seen in a test comes from the
    // component.
    audio->loop = true;
    sound = object->AddComponent<MotionToSound>();
    Step(0.25f);
    sound->Activate();
  }
  Engine::AudioSource* audio = nullptr;
  MotionToSound* sound = nullptr;
};

TEST_F(MotionToSoundTest, SmallIncreasesMakeNoSound) {
  sound->RecordMotion(0.005f);
  EXPECT_FALSE(audio->isPlaying());
}

TEST_F(MotionToSoundTest, PitchAndVolumeFollowTheStrengthOfTheMotion) {
  // Measured from 0 the increase is 0.025, which gives pitch 1.25; the increases of 0.015 below
  // correspond to 1.15.
  sound->RecordMotion(0.025f);
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_FLOAT_EQ(audio->pitch, 1.25f);
  EXPECT_FLOAT_EQ(audio->volume, 0.65f);
  // A weaker push right after keeps the higher pitch; once the short wait is over it lowers.
  sound->RecordMotion(0.04f);
  EXPECT_FLOAT_EQ(audio->pitch, 1.25f);
  Step(0.125f);
  sound->RecordMotion(0.055f);
  EXPECT_FLOAT_EQ(audio->pitch, 1.15f);
}

TEST_F(MotionToSoundTest, StillnessStopsTheSound) {
  sound->RecordMotion(0.05f);
  Step(0.0625f);
  sound->RecordMotion(0.05f);
  EXPECT_TRUE(audio->isPlaying());
  // The value has now stood still for 0.125 s; the 0.0625 s checked above was not enough.
  Step(0.0625f);
  sound->RecordMotion(0.05f);
  EXPECT_FALSE(audio->isPlaying());
}

TEST_F(MotionToSoundTest, EndStopsAndForgetsUntilActivatedAgain) {
  sound->RecordMotion(0.05f);
  sound->End(true);
  EXPECT_FALSE(audio->isPlaying());
  EXPECT_FALSE(sound->active());
  sound->RecordMotion(0.1f);
  EXPECT_FALSE(audio->isPlaying());
  sound->Activate();
  sound->RecordMotion(0.005f);  // measured from 0 again
  EXPECT_FALSE(audio->isPlaying());
}

}  // namespace
}  // namespace KeloUtilities
