/*
 * Tests a sound player that spreads its sounds over a fixed set of sources, using each in turn and
 * cutting off the oldest sound when it comes round again. Playing a clip returns a reference made
 * of the source, the clip and a running number; the number tells whether the source still plays
 * that sound or has moved on to a later one. The tests also cover random volume, pitch and clip
 * choice, muting, the single shared instance, and what happens without a clip or a source.
 */
#include "kit/utilities/sound/SFXPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "kit/utilities/sound/SFXAudioClip.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

namespace KeloUtilities {
namespace {

using Engine::Testing::SilentClip;

class SFXPlayerTest : public Engine::Testing::EngineFixture {
 protected:
  const std::shared_ptr<Engine::AudioClip> clip = SilentClip(2);
};

TEST_F(SFXPlayerTest, SourcesAreUsedInTurnAndTheOldestSoundIsCutOff) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 3);
  std::vector<SFXPlayer::SFXRef> refs;
  // Four sounds on three sources: numbers 0 to 2 take sources 0 to 2, and number 3 returns to
  // source 0.
  for (int i = 0; i < 4; ++i) refs.push_back(*player->PlayClip(clip));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(refs[i].SFXID, i);
  EXPECT_EQ(refs[0].Source.get(), player->sources[0].get());
  EXPECT_EQ(refs[1].Source.get(), player->sources[1].get());
  EXPECT_EQ(refs[3].Source.get(), player->sources[0].get());
  EXPECT_FALSE(refs[0].IsPlaying());
  // This reference shares its source with sound 3, but its number is out of date. Stop therefore
  // refuses, and sound 3 plays on.
  EXPECT_FALSE(refs[0].Stop());
  EXPECT_TRUE(refs[3].IsPlaying());
  EXPECT_TRUE(refs[1].Stop());
  EXPECT_FALSE(refs[1].IsPlaying());
  EXPECT_TRUE(refs[2].IsPlaying());
}

TEST_F(SFXPlayerTest, ASoundStopsPlayingWhenItEnds) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 2);
  const SFXPlayer::SFXRef ref = *player->PlayClip(SilentClip(0.5f), 0.7f, 1);
  EXPECT_EQ(ref.Source->myAS()->volume, 0.7f);
  Step(0.25f);
  EXPECT_TRUE(ref.IsPlaying());
  // The clip lasts half a second, so the time stepped from here carries it past its end.
  Step(0.25f, 2);
  EXPECT_FALSE(ref.IsPlaying());
}

TEST_F(SFXPlayerTest, AMissingClipChangesNothing) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 3);
  EXPECT_FALSE(player->PlayClip(nullptr).has_value());
  // The turn has not moved on and no number was used up; -1 is the state before the first numbered
  // sound.
  EXPECT_EQ(player->curAS(), 0);
  EXPECT_EQ(player->lastID(), -1);
  player->PlayClipSimple(nullptr);
  EXPECT_EQ(player->curAS(), 0);
}

TEST_F(SFXPlayerTest, RangesDrawVolumeThenPitch) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 1);
  Engine::Random::Seed(5);
  const float volume = FloatRange(0.2f, 0.4f).GetRandomValue();
  const float pitch = FloatRange(0.9f, 1.1f).GetRandomValue();
  // Seeding again replays the same random sequence. The exact matches below hold only if the
  // player draws the volume first, then the pitch, with no other draw before them.
  Engine::Random::Seed(5);
  const SFXPlayer::SFXRef ref = *player->PlayClip(clip, FloatRange(0.2f, 0.4f), FloatRange(0.9f, 1.1f));
  EXPECT_EQ(ref.Source->myAS()->volume, volume);
  EXPECT_EQ(ref.Source->myAS()->pitch, pitch);
}

TEST_F(SFXPlayerTest, RandomClipsComeFromTheListAndAnEmptyListDrawsNothing) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 2);
  const std::vector<SFXPlayer::Clip> clips{SilentClip(1), SilentClip(1), SilentClip(1)};
  for (int i = 0; i < 10; ++i) {
    const SFXPlayer::SFXRef ref = *player->PlayRandomClip(clips);
    EXPECT_NE(std::find(clips.begin(), clips.end(), ref.Clip), clips.end());
  }
  Engine::Random::Seed(9);
  const float next = Engine::Random::Value();
  // The same seed must give the same next value after the call; a draw made for the empty list
  // would shift the sequence.
  Engine::Random::Seed(9);
  EXPECT_FALSE(player->PlayRandomClip({}, FloatRange(0, 1), FloatRange(1, 2)).has_value());
  EXPECT_EQ(Engine::Random::Value(), next);
}

TEST_F(SFXPlayerTest, ASimplePlayUsesASourceButNoNumber) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 3);
  player->PlayClipSimple(clip);
  EXPECT_EQ(player->curAS(), 1);
  EXPECT_EQ(player->lastID(), -1);
  EXPECT_EQ(player->sources[0]->curSFXID(), 0);
  // The simple play took the first source without advancing the player's count, so the first
  // numbered sound, now on the second source, still gets 0.
  EXPECT_EQ(player->PlayClip(clip)->SFXID, 0);
}

TEST_F(SFXPlayerTest, MuteReachesEverySourceAndAlwaysAnnouncesItself) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 2);
  int announced = 0;
  player->OnMuteStateChanged.AddListener([&] { ++announced; });
  player->Mute(true);
  // Muting again changes no state but is announced all the same, hence two announcements.
  player->Mute(true);
  EXPECT_EQ(announced, 2);
  EXPECT_TRUE(player->IsMuted());
  for (const auto& source : player->sources) EXPECT_TRUE(source->IsMuted());
  player->Mute(false);
  EXPECT_FALSE(player->sources[1]->IsMuted());
}

TEST_F(SFXPlayerTest, ASecondPlayerRemovesItselfAndTheFirstStays) {
  SFXPlayer* first = Testing::MakeSFXPlayer(scene(), 1);
  SFXPlayer* second = Testing::MakeSFXPlayer(scene(), 1);
  EXPECT_EQ(SFXPlayer::Instance.get(), first);
  Engine::GameObject* secondObject = &second->gameObject();
  // The second player marks its whole object for removal as soon as it wakes. The step below lets
  // the removal happen, which must not clear the shared instance.
  EXPECT_TRUE(secondObject->IsDestroying());
  Step();
  EXPECT_EQ(SFXPlayer::Instance.get(), first);
}

TEST_F(SFXPlayerTest, AnEmptyPoolIsReported) {
  SFXPlayer* player = Testing::MakeSFXPlayer(scene(), 0);
  EXPECT_FALSE(player->PlayClip(clip).has_value());
  EXPECT_FALSE(LogLines(Engine::LogLevel::Error).empty());
}

TEST(SFXAudioClip, HoldsItsRanges) {
  const SFXAudioClip sound(SilentClip(1), FloatRange(0.5f, 1), FloatRange(0.8f, 1.2f));
  EXPECT_EQ(sound.VolumeRange.Min, 0.5f);
  EXPECT_EQ(sound.PitchRange.Max, 1.2f);
}

}  // namespace
}  // namespace KeloUtilities
