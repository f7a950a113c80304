/*
 * Checks that the sound builders hand the right clips to the level manager, the peeling section
 * and the coin display. The fixture swaps in the content folder's asset database for the length of
 * a test, so clips are compared by their names there. The last test goes further and runs the
 * scene, counting what the player really plays for one coin gain.
 */
#include "app/SoundEffects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/CoinsHud.h"
#include "app/PeelingScene.h"
#include "engine/assets/AssetDatabase.h"
#include "game/flow/GameManager.h"
#include "game/peeling/PeelingSection.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AudioClip;

// The main scene's sound pieces over the build's content folder, where the sound recipes were
// synthesised into clips.
class SoundEffectsTest : public Engine::Testing::EngineFixture {
 protected:
  SoundEffectsTest() : previous(&Engine::AssetDatabase::Current()) {
    Engine::AssetDatabase::SetCurrent(&baked);
  }
  // The body runs before the members are destroyed, so the current database is switched back while
  // `baked` still exists.
  ~SoundEffectsTest() override { Engine::AssetDatabase::SetCurrent(previous); }

  // A null clip becomes "none", so a missing sound shows up as a readable mismatch instead of a
  // crash.
  static std::string NameOf(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->name() : "none"; }

  Engine::AssetDatabase baked{STICKER_ROOM_CONTENT_DIR};
  Engine::AssetDatabase* previous;
};

TEST_F(SoundEffectsTest, TheLevelChimesAndJingleLoad) {
  LevelManager* levels = scene().CreateObject("LevelManager")->AddComponent<LevelManager>();
  GiveLevelSounds(*levels);
  ASSERT_EQ(levels->sectionWonClips.size(), 3u);
  EXPECT_EQ(NameOf(levels->sectionWonClips[0]), "Sounds/Chime_1");
  ASSERT_EQ(levels->levelWonClips.size(), 1u);
  EXPECT_EQ(NameOf(levels->levelWonClips[0]), "Sounds/SuccessJingle");
  for (const auto& clip : levels->levelWonClips) EXPECT_GT(clip->length(), 0.5f);
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(SoundEffectsTest, AMissingSoundIsLeftOutWithAnError) {
  // The unknown name adds no empty entry: two names go in and one clip comes out.
  EXPECT_EQ(LoadSounds({"Chime_1", "NoSuchSound"}).size(), 1u);
  EXPECT_FALSE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(SoundEffectsTest, ThePeelingSectionLoopsThePeelSoundAndEndsWithItsOwn) {
  LevelManager* levels = scene().CreateObject("LevelManager")->AddComponent<LevelManager>();
  {
    Engine::Scene::ConstructionScope building(scene());
    // No sticker point: the section gets no camera view, which this test does not need.
    GameManager* game = scene().CreateObject("GameManager")->AddComponent<GameManager>();
    BuildPeelingSection(scene(), *levels, *game);
  }
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
  // `sections` holds a more general type, so the cast also proves that the section put first is
  // the peeling one.
  auto* section = dynamic_cast<PeelingSection*>(levels->sections.front().get());
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(section->peelingAS);
  EXPECT_EQ(NameOf(section->peelingAS->clip), "Sounds/PeelLoop");
  EXPECT_TRUE(section->peelingAS->loop);
  // A looping source that played on awake would sound before any peeling began.
  EXPECT_FALSE(section->peelingAS->playOnAwake);
  EXPECT_EQ(NameOf(section->peelingEndSFX), "Sounds/PeelEnd");
}

// 25 coins: three coins, of which the first and the third pop and tick; the group whooshes once.
TEST_F(SoundEffectsTest, ACoinGainPopsWhooshesAndTicksThroughTheScenesPlayer) {
  KeloUtilities::SFXPlayer* sfx = nullptr;
  KeloCasualGameKit::ConsumablesManager* coins = nullptr;
  {
    Engine::Scene::ConstructionScope building(scene());
    sfx = BuildSFXPlayer(scene());
    coins = BuildCoinsHud(scene());
  }
  EXPECT_EQ(static_cast<int>(sfx->sources.size()), kSFXSources);
  Step();
  coins->AddUnits("coins", 25);
  std::map<std::string, int> played;
  // The highest sound id counted so far. The list is read again every frame and may still hold
  // earlier sounds, so ids up to this one are skipped: with `seen` at 4, a list of 3, 4 and 5 adds
  // only 5. This relies on ids rising in the order they are listed.
  int seen = -1;
  // 200 steps of 0.01 s cover 2 s of play. Reading comes before stepping, so a sound started by
  // AddUnits itself is counted too.
  for (int frame = 0; frame < 200; ++frame) {
    for (const auto& sound : KeloUtilities::Testing::PlayedSounds(*sfx)) {
      if (sound.id <= seen) continue;
      seen = sound.id;
      ++played[NameOf(sound.clip)];
    }
    Step(0.01f);
  }
  // The whole map is compared, so an extra sound fails the test just as a missing one does.
  EXPECT_EQ(played, (std::map<std::string, int>{
                        {"Sounds/CoinTick_1", 2}, {"Sounds/Pop_1", 2}, {"Sounds/Whoosh", 1}}));
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty())
      << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
}

}  // namespace
