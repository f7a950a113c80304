/*
 * Plays levels of three sections in a built game scene and checks what the level manager reports
 * about them: events, analytics, sounds and camera moves. The fixture subscribes after the scene
 * has started, so its counters and its list of finished sections record what is raised from then
 * on. Tests start a level through the game, finish sections by hand or with FinishLevel(), and
 * compare the records. The sound tests build on the same fixture, adding a player and clips that
 * they tell apart by identity.
 */
#include "game/flow/LevelManager.h"

#include "kit/utilities/camera/GlobalCamMan.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/SilentClip.h"

#include "tests/game/support/GameSceneFixture.h"
#include "tests/support/ScopedListener.h"

namespace {

class LevelManagerTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    store().SetInt("COMPLETED_STICKERS_COUNT", 4);  // the fifth level played
    // The count above is stored before the scene is built and started, so that start-up already
    // finds it.
    Build();
    StartUp();
    levels().OnLevelStart.AddListener([this] { ++started; });
    levels().OnLevelQuit.AddListener([this] { ++quit; });
    levels().OnLevelCompleted.AddListener([this] { ++completed; });
    // The listener captures i by value: it outlives the loop and must keep its own section number.
    for (int i = 0; i < 3; ++i)
      section(i).OnSectionFinished.AddListener([this, i] { finished.push_back(i); });
  }

  // Keeps the order in which the kit recorded the events, so that entry i can be matched with
  // section i.
  std::vector<nlohmann::json> EventsNamed(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const auto& event : kit.events) {
      if (event["event"] == name) found.push_back(event["params"]);
    }
    return found;
  }

  int started = 0, quit = 0, completed = 0;
  std::vector<int> finished;
};

TEST_F(LevelManagerTest, RunsTheSectionsInOrderAndLogsEachOne) {
  game().StartLevel(6);
  ASSERT_EQ(started, 1);
  // Finish() activates the next section before it returns, so the next pass can check that section
  // without stepping a frame. The completed count stays 0 until the third section has finished.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(levels().CurrentSectionIndex(), i);
    EXPECT_TRUE(section(i).IsActive());
    EXPECT_EQ(completed, 0);
    section(i).Finish();
  }
  EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(completed, 1);
  const std::vector<nlohmann::json> levelEvents = EventsNamed("level_complete");
  const std::vector<nlohmann::json> stickerEvents = EventsNamed("sticker_complete");
  // Asserted rather than expected, because the loop below indexes three entries of each list.
  ASSERT_EQ(levelEvents.size(), 3u);
  ASSERT_EQ(stickerEvents.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Level number = completed count + 1 (5), sticker number = index + 1 (7).
    EXPECT_EQ(levelEvents[i]["level"], "5-" + std::to_string(i + 1));
    EXPECT_EQ(stickerEvents[i]["sticker"], "7-" + std::to_string(i + 1));
  }
}

TEST_F(LevelManagerTest, NoSectionAnalyticsWhenAnalyticsAreOff) {
  // The switch silences the events only: the level must still run to its completion.
  game().analyticsOn = false;
  game().StartLevel(0);
  FinishLevel();
  EXPECT_TRUE(EventsNamed("level_complete").empty());
  EXPECT_TRUE(EventsNamed("sticker_complete").empty());
  EXPECT_EQ(completed, 1);
}

TEST_F(LevelManagerTest, FinishingASectionTwiceFinishesItOnce) {
  game().StartLevel(0);
  section(0).Finish();
  // Section 0 is no longer active here, so this call must neither add a second entry nor move the
  // index on to 2.
  section(0).Finish();
  EXPECT_EQ(finished, std::vector<int>{0});
  EXPECT_EQ(levels().CurrentSectionIndex(), 1);
  EXPECT_FALSE(section(0).IsActive() || section(0).IsSetup() || section(0).IsControllable());
  EXPECT_TRUE(section(1).IsActive() && section(1).IsSetup() && section(1).IsControllable());
}

TEST_F(LevelManagerTest, QuittingRaisesNeitherFinishedNorCompletedAndTheNextLevelStartsAtSectionZero) {
  game().StartLevel(0);
  section(0).Finish();
  levels().QuitLevel();
  EXPECT_EQ(finished, std::vector<int>{0});
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(quit, 1);
  EXPECT_EQ(section(1).deactivations, 1);
  EXPECT_FALSE(section(1).IsActive());
  // Section 0 had finished before the quit and counts one clear more than the other two: 2, 1, 1.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(section(i).referenceClears, i == 0 ? 2 : 1) << i;
  EXPECT_EQ(EventsNamed("level_complete").size(), 1u);

  section(1).Finish();  // a late callback of the quit section
  EXPECT_EQ(finished, (std::vector<int>{0}));

  game().StartLevel(1);
  EXPECT_EQ(levels().CurrentSectionIndex(), 0);
  EXPECT_TRUE(section(0).IsActive());
  FinishLevel();
  // The level that was quit left this count at 0, so the 1 belongs to the second level alone.
  EXPECT_EQ(completed, 1);
}

// What each finish played, by tag: "section" for one of the section clips, "level" for the level clip.
class LevelSoundsTest : public LevelManagerTest {
 protected:
  void SetUp() override {
    // The base set-up must run first: it builds the scene that the player is added to and the
    // level manager that takes the clips.
    LevelManagerTest::SetUp();
    sfx = KeloUtilities::Testing::MakeSFXPlayer(scene());
    levels().sectionWonClips = {sectionA, sectionB};
    levels().levelWonClips = {level};
  }
  // Returns the tags of everything played so far, not just what is new, so the expected lists grow
  // from one call to the next. It also checks that each sound played at full volume and normal
  // pitch.
  std::vector<std::string> Played() const {
    std::vector<std::string> tags;
    for (const auto& sound : KeloUtilities::Testing::PlayedSounds(*sfx)) {
      EXPECT_EQ(sound.volume, 1.0f);
      EXPECT_EQ(sound.pitch, 1.0f);
      tags.push_back(sound.clip == level                                ? "level"
                     : sound.clip == sectionA || sound.clip == sectionB ? "section"
                                                                        : "other");
    }
    return tags;
  }
  KeloUtilities::SFXPlayer* sfx = nullptr;
  // The three clips are equally silent but separate objects; shared pointers compare by address,
  // which is how Played() tells them apart.
  const std::shared_ptr<Engine::AudioClip> sectionA = Engine::Testing::SilentClip();
  const std::shared_ptr<Engine::AudioClip> sectionB = Engine::Testing::SilentClip();
  const std::shared_ptr<Engine::AudioClip> level = Engine::Testing::SilentClip();
};

TEST_F(LevelSoundsTest, TheFirstTwoSectionsSoundTheSectionClipAndTheLastTheLevelClip) {
  game().StartLevel(0);
  EXPECT_TRUE(Played().empty());
  section(0).Finish();
  EXPECT_EQ(Played(), std::vector<std::string>{"section"});
  section(1).Finish();
  EXPECT_EQ(Played(), (std::vector<std::string>{"section", "section"}));
  // The win's sound comes after the level is reported won.
  size_t soundsWhenWon = 99;
  // Samples the count while the event is being raised: 2 means that the level clip has not played
  // yet, and a leftover 99 would mean that the listener never ran.
  levels().OnLevelCompleted.AddListener([&] { soundsWhenWon = Played().size(); });
  section(2).Finish();
  EXPECT_EQ(soundsWhenWon, 2u);
  EXPECT_EQ(Played(), (std::vector<std::string>{"section", "section", "level"}));
}

TEST_F(LevelSoundsTest, QuittingPlaysNoSound) {
  game().StartLevel(0);
  section(0).Finish();
  levels().QuitLevel();
  section(1).Finish();  // a late callback of the quit section
  EXPECT_EQ(Played(), std::vector<std::string>{"section"});
}

TEST_F(LevelSoundsTest, WithoutAPlayerTheLevelGoesOnSilentlyWithOneErrorNamingTheFix) {
  // The pointer must not be used after this, so the test reads the log instead of calling
  // Played().
  Engine::Destroy(&sfx->gameObject());
  Step();
  game().StartLevel(0);
  FinishLevel();
  EXPECT_EQ(completed, 1);
  int errors = 0;
  for (const std::string& line : LogLines(Engine::LogLevel::Error))
    errors += line.find("has no SFXPlayer: add one") != std::string::npos;
  // Three finishes each lack a player, yet the message is logged once per level, not once per
  // finish.
  EXPECT_EQ(errors, 1);
}

TEST_F(LevelManagerTest, OnlyASectionWithAViewMovesTheCamera) {
  KeloUtilities::GlobalCamMan::Initialize();
  std::vector<std::pair<KeloUtilities::KeloCameraView*, float>> moves;
  // Declared after the list it fills, so the listener is destroyed before the list.
  const ScopedListener listening(*KeloUtilities::GlobalCamMan::OnChangeView(),
                                 [&](KeloUtilities::KeloCameraView* view, float, float duration,
                                     std::function<void()>) { moves.emplace_back(view, duration); });
  KeloUtilities::KeloCameraView* view = MakeView("StickingView", Engine::vec3(0));
  section(1).camView = view;
  section(1).camViewChangeDuration = 0.8f;
  game().StartLevel(0);
  // Section 0 has no view, so starting the level moves nothing; finishing it starts section 1,
  // which passes on its own view and duration.
  EXPECT_TRUE(moves.empty());
  section(0).Finish();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].first, view);
  EXPECT_FLOAT_EQ(moves[0].second, 0.8f);
}

}  // namespace
