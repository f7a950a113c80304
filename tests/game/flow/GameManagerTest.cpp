/*
 * Runs the game's flow manager in a built scene and checks how progress is loaded, played on and
 * saved. A test seeds the store first, then calls Build(), which reads the save, then StartUp() or
 * kit.Initialize(), since play begins only in the kit's callback. FinishLevel() brings the running
 * level to its win and StickerLevelComplete() leaves the win screen; the getters, store keys, kit
 * events, log lines and scene objects are then compared. Tests that loop over cases clear the
 * scene and the store after each one, so that no case loads what an earlier one saved.
 */
#include "game/flow/GameManager.h"

#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "tests/game/support/GameSceneFixture.h"
#include "tests/kit/casual/consumables/CoinsScene.h"

namespace {

using Engine::LogLevel;

class GameManagerTest : public GameSceneFixture {
 protected:
  // Entries read 0 for a locked sticker, 1 for a playable one and 2 for a completed one.
  std::vector<int> Pack(int index) { return game().GetStickerPackStates(index).state; }
  // The default count is the usual pack size, so All(1) is an open pack with nothing completed and
  // All(0) a locked one.
  std::vector<int> All(int value, int count = 12) { return std::vector<int>(count, value); }
  // Plays sticker `index` to its win and leaves the win screen.
  void Play(int index) {
    // The start has to come first: FinishLevel() takes no index and wins whichever level is
    // running.
    game().StartLevel(index);
    FinishLevel();
    game().StickerLevelComplete();
  }
};

TEST_F(GameManagerTest, AnEmptyStoreGivesOnePlayablePackAndNothingElse) {
  Build();
  EXPECT_EQ(game().GetPacksCount(), 3) << "25 stickers, 12 per pack";
  EXPECT_EQ(Pack(0), All(1));
  EXPECT_EQ(Pack(1), All(0));
  // Only sticker 24 belongs to this pack, yet its state is padded to the full pack size, so
  // callers can index any pack the same way.
  EXPECT_EQ(Pack(2), All(0)) << "the last pack has 12 entries too";
  EXPECT_EQ(game().GetUnlockedPacksCount(), 1);
  EXPECT_EQ(game().GetLastUnlockedPackIndex(), 0);
  EXPECT_EQ(game().GetCurrentChapterIndex(), 0);
  EXPECT_EQ(game().GetCompletedStickersCount(), 0);
  // The level number is the completed count plus one, here 0 + 1.
  EXPECT_EQ(game().GetCurrentLevelNumber(), 1);
  // 24 / 12 = 2, the first and only sticker of the third pack.
  EXPECT_EQ(game().GetStickerPackIndex(24), 2);
}

TEST_F(GameManagerTest, ChaptersStartAtTheRunningSumOfTheirStickerCounts) {
  Options options;
  // The starts are 0, then 3, then 3 + 5 = 8; the 100 of the last chapter adds to no start.
  options.chapterStickers = {3, 5, 100};
  Build(options);
  EXPECT_EQ(game().chapters[0]->GetStartStickerIndex(), 0);
  EXPECT_EQ(game().chapters[1]->GetStartStickerIndex(), 3);
  EXPECT_EQ(game().chapters[2]->GetStartStickerIndex(), 8);
  // Chapter 1 starts at sticker 3, so its sticker 2 is number 3 + 2 = 5 in the overall order.
  EXPECT_EQ(game().GetStickerName(1, 2), "Sticker5");
}

TEST_F(GameManagerTest, ANewPlayerStartsStickerZeroOnceTheKitHasInitialised) {
  // The remote values have to be in place before Initialize(), because the callback reads them and
  // sends them on as the ab_test parameters.
  kit.remoteValues = {{"interstitialPlacement", 1}, {"ab_experiment_ftueVariation", 2}};
  Build();
  Step(1.0f / 60, 10);
  EXPECT_TRUE(kit.events.empty()) << "nothing starts before the kit's callback";
  // With no listener yet, even the subscription to level completion waits for the kit's callback.
  EXPECT_EQ(levels().OnLevelCompleted.listenerCount(), 0u);
  kit.Initialize();
  // The order matters as well as the names, and the assertion stops the test before the indexing
  // below could run past a shorter list.
  ASSERT_EQ(kit.EventNames(), (std::vector<std::string>{"ab_test", "level_started", "sticker_started"}));
  EXPECT_EQ(kit.events[0]["params"],
            nlohmann::json::parse(R"({"interstitialPlacement":1,"ab_experiment_ftueVariation":2})"));
  // Events count from one: sticker index 0 is reported as sticker 1, and zero completions as level
  // 1.
  EXPECT_EQ(kit.events[1]["params"], nlohmann::json::parse(R"({"level":1})"));
  EXPECT_EQ(kit.events[2]["params"], nlohmann::json::parse(R"({"sticker":1})"));
  EXPECT_EQ(game().GetInterstitialPlacement(), 1);
  EXPECT_EQ(game().GetFTUEVariation(), 2);
  EXPECT_TRUE(section(0).IsActive());
}

TEST_F(GameManagerTest, TheConsentCheckStartsInTheKitsCallback) {
  Build();
  Step(1.0f / 60, 3);
  // Three frames without the kit write nothing, so the key seen later must come from the callback.
  EXPECT_FALSE(store().HasKey("GDPR_APPLICABLE"));
  kit.Initialize();
  Step();
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(store().GetInt("GDPR_APPLICABLE", -1), 0)
      << "the recording kit reports that consent does not apply";
}

TEST_F(GameManagerTest, ALevelSpawnsItsStickerUnderTheStickerPointWithThePaperDetached) {
  Build();
  StartUp();
  // A Ref tests false once its object is destroyed, so these tests can hold one across a level
  // change and see whether the object is gone.
  Engine::Ref<Engine::GameObject> sticker = game().CurrentSticker();
  ASSERT_TRUE(sticker);
  EXPECT_EQ(sticker->name, "Sticker0") << "the copy suffix is dropped";
  EXPECT_EQ(sticker->transform().parent(), &game().stickerPoint->transform());
  EXPECT_EQ(sticker->transform().localPosition, Engine::vec3(0));
  EXPECT_EQ(section(0).lastSticker, sticker.get()) << "the sections get the spawned sticker";
  ASSERT_EQ(sticker->transform().childCount(), 1) << "only the body stays under the sticker";
  Engine::Ref<Engine::GameObject> paper = scene().Find("Paper");
  ASSERT_TRUE(paper);
  // The paper becomes a root object, so moving or parenting the sticker no longer carries it
  // along.
  EXPECT_EQ(paper->transform().parent(), nullptr);
  // Detaching must keep the world position; keeping the local one instead would make the paper
  // jump when its parent goes.
  EXPECT_NEAR(paper->transform().position().y, 0.99f, 1e-5f) << "the paper stays where it was";

  game().StartLevel(1);
  // The paper is tested after a frame, when objects destroyed by the level change are gone.
  Step();
  EXPECT_FALSE(paper) << "a new level removes the earlier paper";
  EXPECT_EQ(game().CurrentSticker()->name, "Sticker1");
}

TEST_F(GameManagerTest, TheNextStickerIsTheFirstPlayableOneElseTheOneAfterTheLastPlayed) {
  Build();
  StartUp();
  Play(0);
  // Pack 0 now reads 2,1,2,1 and so on, so the first entry still at 1 is index 1, not the 3 that
  // follows the last one played.
  Play(2);
  EXPECT_EQ(game().NextStickerToPlay(), 1) << "sticker 1 was skipped, and is still to play";
  game().HomePlayButton();
  EXPECT_EQ(game().GetCurrentStickerIndex(), 1);

  Play(1);
  // Stickers 0, 2, 1 and 3 to 9 make ten completions, which opens pack 1. After 10 and 11, pack 0
  // has no entry at 1 left and the search moves on to index 12.
  for (int i = 3; i < 12; ++i) Play(i);
  EXPECT_EQ(game().NextStickerToPlay(), 12) << "pack 1 opened at the tenth completion";
}

TEST_F(GameManagerTest, WithEveryStickerCompletedTheNextFollowsTheLastPlayedAndWrapsRound) {
  Options options;
  // Three stickers in one pack leave nothing further to unlock, so after three wins no entry is
  // playable and the fallback rule decides.
  options.stickers = 3;
  options.stickersPerPack = 3;
  Build(options);
  StartUp();
  for (int i = 0; i < 3; ++i) Play(i);
  game().StartLevel(1);
  EXPECT_EQ(game().NextStickerToPlay(), 2);
  // The fallback is the last started index plus one, modulo the sticker count: 1 gives 2, and 2
  // gives 3 % 3 = 0.
  game().StartLevel(2);
  EXPECT_EQ(game().NextStickerToPlay(), 0) << "after the last sticker";
}

// After two levels and a restart, the game goes on with the third sticker, not the second.
TEST_F(GameManagerTest, ARestartGoesOnWithTheFirstStickerTheSaveLeavesToPlay) {
  // Both keys are seeded to agree: a count of 2, and entries 0 and 1 at 2. The first entry left at
  // 1 is index 2.
  store().SetInt("COMPLETED_STICKERS_COUNT", 2);
  store().SetString("STICKER_PACK_STATE_0", "2,2,1,1,1,1,1,1,1,1,1,1");
  Build();
  EXPECT_EQ(game().GetCurrentStickerIndex(), 2);
  EXPECT_EQ(game().NextStickerToPlay(), 2);
  game().HomePlayButton();
  EXPECT_EQ(game().GetCurrentStickerIndex(), 2) << "the home screen's PLAY goes on too";
}

TEST_F(GameManagerTest, LeavingTheWinScreenLeavesTheLowDetailModelInPlace) {
  Build();
  StartUp();
  Engine::Ref<Engine::GameObject> sticker = game().CurrentSticker();
  Engine::Ref<Engine::GameObject> paper = scene().Find("Paper");
  // The sticker is moved to the wall with its own offset, turn and scale, so that a replacement
  // left at the defaults would fail the checks below.
  sticker->transform().SetParent(&surface(0).transform());
  sticker->transform().SetLocalPositionAndRotation(Engine::vec3(0.5f, 0, 0.25f),
                                                   Engine::AngleAxis(20, Engine::kUp));
  sticker->transform().localScale = Engine::vec3(0.5f);
  // The position is copied now because the sticker no longer exists when it is compared.
  const Engine::vec3 position = sticker->transform().position();
  FinishLevel();
  game().StickerLevelComplete();
  Step();
  EXPECT_FALSE(sticker);
  EXPECT_FALSE(paper);
  EXPECT_EQ(game().CurrentSticker(), nullptr);
  // Exactly one child means the full model went and its low detail copy came in its place.
  ASSERT_EQ(surface(0).transform().childCount(), 1);
  const Engine::Transform& lowPoly = *surface(0).transform().GetChild(0);
  EXPECT_EQ(lowPoly.gameObject().name, "Sticker0_Lowpoly(Clone)");
  // World positions are compared, so the copy must land where the sticker was however it is
  // parented.
  EXPECT_NEAR(glm::distance(lowPoly.position(), position), 0, 1e-5f);
  EXPECT_EQ(lowPoly.localScale, Engine::vec3(0.5f));
}

TEST_F(GameManagerTest, QuittingDestroysTheStickerAndItsPaper) {
  Build();
  StartUp();
  Engine::Ref<Engine::GameObject> sticker = game().CurrentSticker();
  Engine::Ref<Engine::GameObject> paper = scene().Find("Paper");
  levels().QuitLevel();
  Step();
  EXPECT_FALSE(sticker);
  EXPECT_FALSE(paper);
  // Quitting before the win counts no completion.
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 0);
}

// QUIT after a win (or any other way out of a finished level) keeps the new sticker on the wall.
TEST_F(GameManagerTest, QuittingAWonLevelLeavesItsStickerOnTheWall) {
  Build();
  StartUp();
  Engine::Ref<Engine::GameObject> sticker = game().CurrentSticker();
  sticker->transform().SetParent(&surface(0).transform());
  // Sticking registers the sticker with its level number, which is what ties a wall entry to a
  // completed or uncompleted level.
  surface(0).StickSticker(*sticker, game().GetCurrentLevelNumber());
  FinishLevel();
  levels().QuitLevel();
  Step();
  EXPECT_FALSE(sticker);
  ASSERT_EQ(surface(0).transform().childCount(), 1);
  EXPECT_EQ(surface(0).transform().GetChild(0)->gameObject().name, "Sticker0_Lowpoly(Clone)");
  // The recorded list must agree with the scene: swapping the model neither drops the entry nor
  // adds a second.
  EXPECT_EQ(surface(0).StickersCount(), 1);
}

// A sticker is on the wall from its sticking on; quitting during its colouring takes it off the wall
// and the save, so that playing the level again does not double it.
TEST_F(GameManagerTest, QuittingBeforeTheWinTakesTheStuckStickerOffTheWall) {
  Build();
  StartUp();
  // The second attempt shows that the first left nothing behind, on the wall or in the record,
  // that would add up on a replay.
  for (int attempt = 0; attempt < 2; ++attempt) {
    game().StartLevel(0);
    Engine::GameObject* sticker = game().CurrentSticker();
    sticker->transform().SetParent(&surface(0).transform());
    surface(0).StickSticker(*sticker, game().GetCurrentLevelNumber());
    levels().QuitLevel();
    Step();
    EXPECT_EQ(surface(0).StickersCount(), 0) << "attempt " << attempt;
    EXPECT_EQ(surface(0).transform().childCount(), 0);
  }
}

// Killed during colouring: the save holds the sticker but not the completion; the restart drops it.
TEST_F(GameManagerTest, ARestartDropsTheStickerOfALevelThatNeverCompleted) {
  // One completion is saved, but the wall holds stickers of levels 1 and 2. Level 2 is above the
  // count, so Sticker1 is the one dropped and Sticker0 stays.
  store().SetInt("COMPLETED_STICKERS_COUNT", 1);
  store().SetString("SURFACE_STATERoom1",
                    R"({"stickers":["Sticker0","Sticker1"],)"
                    R"("stickerLocalPositions":[{"x":0,"y":0,"z":0},{"x":1,"y":0,"z":0}],)"
                    R"("stickerLocalRotations":[{"x":0,"y":0,"z":0,"w":1},{"x":0,"y":0,"z":0,"w":1}],)"
                    R"("stickerLevels":[1,2]})");
  Build();
  Step();
  // The record and the scene are checked separately, since an entry dropped from only one of them
  // would leave the two out of step.
  EXPECT_EQ(surface(0).State().stickers, std::vector<std::string>{"Sticker0"});
  EXPECT_EQ(surface(0).transform().childCount(), 1);
}

TEST_F(GameManagerTest, TheBackgroundSpawnPlacesTheStickerOnALaterFrame) {
  Build();
  StartUp();
  int loaded = 0;
  game().SpawnSticker(0, 3, [&] { ++loaded; });
  // The callback must not run inside the call itself; callers can rely on getting control back
  // first.
  EXPECT_EQ(loaded, 0);
  // Loading may take a varying number of frames, so the loop waits for up to ten and stops at the
  // callback instead of expecting a fixed frame.
  for (int i = 0; i < 10 && loaded == 0; ++i) Step();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(game().CurrentSticker()->name, "Sticker3");
  EXPECT_EQ(game().CurrentSticker()->transform().parent(), &game().stickerPoint->transform());
}

TEST_F(GameManagerTest, AStickerWithoutAModelIsAContentError) {
  Build();
  // The name is replaced between Build() and StartUp() because the first level, which spawns entry
  // 0, starts in StartUp().
  game().stickersOrder[0] = "Missing";
  StartUp();
  EXPECT_EQ(game().CurrentSticker(), nullptr);
  EXPECT_TRUE(ErrorMentions("Stickers/Missing"));
  // A missing model costs only the sticker object; the level's events are still sent.
  EXPECT_EQ(kit.EventNames().back(), "sticker_started") << "the level still starts";
}

TEST_F(GameManagerTest, TheCameraFramesHomeAtOnceAndGlidesToTheWinView) {
  Options options;
  options.camera = true;
  Build(options);
  Step();
  const Engine::vec3 home = game().cam->transform().position();
  EXPECT_NEAR(home.x, 0, 1e-4f) << "framed in the first frame";
  EXPECT_GT(home.z, 0) << "in front of the home view, on its facing side";
  StartUp();
  FinishLevel();
  // Half of the 1.5 s has passed on the way from x = 0 to x = 10. The wide bounds accept any
  // easing curve and rule out only a camera that jumped or never moved.
  StepFor(0.75f);
  EXPECT_GT(game().cam->transform().position().x, 0.5f);
  EXPECT_LT(game().cam->transform().position().x, 9.5f) << "half-way through the 1.5 s glide";
  // 0.75 + 0.8 = 1.55 s, just past the end of the glide, so the camera must have settled.
  StepFor(0.8f);
  EXPECT_NEAR(game().cam->transform().position().x, 10, 1e-3f);
}

TEST_F(GameManagerTest, APlayerWithProgressDoesNotStartALevel) {
  // The count alone marks a player with progress; no pack state is seeded here.
  store().SetInt("COMPLETED_STICKERS_COUNT", 3);
  Build();
  StartUp();
  EXPECT_EQ(kit.EventNames(), std::vector<std::string>{"ab_test"});
  EXPECT_FALSE(section(0).IsActive());
  // The manager still subscribes to completions, otherwise a level chosen later from the menu
  // would not be counted.
  EXPECT_EQ(levels().OnLevelCompleted.listenerCount(), 1u);
}

TEST_F(GameManagerTest, ACompletionSavesProgressAndPaysTwentyToThirtyCoins) {
  Build();
  StartUp();
  std::vector<int> completedEvents;
  game().OnLevelCompleted.AddListener([&](int index) { completedEvents.push_back(index); });
  FinishLevel();
  // Exactly one event per win, carrying the sticker's index from zero.
  EXPECT_EQ(completedEvents, std::vector<int>{0});
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 1);
  // Chapter 0 is a real value here, and the -1 fallback shows that it was written and is not just
  // missing.
  EXPECT_EQ(store().GetInt("CUR_CHAPTER_INDEX", -1), 0);
  EXPECT_EQ(store().GetInt("UNLOCKED_PACKS_COUNT"), 1);
  // Only entry 0 moves, from 1 to 2; the whole pack is written as one comma-separated string.
  EXPECT_EQ(store().GetString("STICKER_PACK_STATE_0"), "2,1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_FALSE(store().HasKey("STICKER_PACK_STATE_1")) << "packs that did not change are not written";
  EXPECT_GE(game().GetLastReward(), 20);
  EXPECT_LE(game().GetLastReward(), 30);

  game().StickerLevelComplete();
  Play(0);  // a replay still counts and still pays
  // Entry 0 is already 2 and stays there, while the completed count goes up again, so the count
  // can exceed the number of entries at 2.
  EXPECT_EQ(Pack(0)[0], 2);
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 2);
  EXPECT_EQ(kit.events.back()["event"], "sticker_complete");
}

TEST_F(GameManagerTest, TheRewardIsAddedToTheCoinsWithTheWinAnimation) {
  Build();
  KeloCasualGameKit::Testing::CoinsScene coins(scene(), 0);
  game().levleWinDiamondAnim.MaximumVisualUnits = 2;  // the default animation would show three coins
  StartUp();
  std::vector<std::string> changes;
  coins.store->OnConsumableUnitsChanged.AddListener([&](std::string id) { changes.push_back(id); });
  FinishLevel();
  // The stored balance is checked without running a frame: the coins are the player's before the
  // animation starts, so leaving during it loses nothing.
  EXPECT_EQ(store().GetFloat("CONSUMABLE_coins_UNITS", -1), static_cast<float>(game().GetLastReward()));
  // The reward is added in one change, not one for each flying coin.
  EXPECT_EQ(changes, std::vector<std::string>{"coins"});
  EXPECT_EQ(coins.FlyingIcons().size(), 2u);
  // The label reaches the new total only after the icons have flown, so the animation is given
  // time before the text is read.
  StepFor(2);
  EXPECT_EQ(coins.label->text, std::to_string(game().GetLastReward()));
}

TEST_F(GameManagerTest, RewardsCoverTwentyToThirtyInclusive) {
  Build();
  StartUp();
  std::set<int> seen;
  // With eleven values drawn evenly, 200 wins miss a given one with a chance of (10/11)^200, about
  // 5 in a billion, so a failure points to the range and not to luck.
  for (int i = 0; i < 200; ++i) {
    FinishLevel();
    seen.insert(game().GetLastReward());
    // A new level has to be running before the next FinishLevel() can win it and draw another
    // reward.
    game().StartLevel(0);
  }
  EXPECT_EQ(*seen.begin(), 20);
  EXPECT_EQ(*seen.rbegin(), 30);
  EXPECT_EQ(seen.size(), 11u);
}

TEST_F(GameManagerTest, TheNextPackUnlocksAtTenOfTwelveCompleted) {
  Build();
  StartUp();
  std::vector<int> unlocked;
  game().OnStickerPackUnlocked.AddListener([&](int pack) { unlocked.push_back(pack); });
  // Stickers 0 to 8 are nine completions, one short of the threshold.
  for (int i = 0; i < 9; ++i) Play(i);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_EQ(Pack(1), All(0));
  // The tenth completion changes pack 1 from all 0 to all 1 and saves both the pack and the count.
  Play(9);
  EXPECT_EQ(unlocked, std::vector<int>{1});
  EXPECT_EQ(game().GetUnlockedPacksCount(), 2);
  EXPECT_EQ(Pack(1), All(1));
  EXPECT_EQ(store().GetString("STICKER_PACK_STATE_1"), "1,1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(store().GetInt("UNLOCKED_PACKS_COUNT"), 2);
  Play(10);
  Play(11);
  EXPECT_EQ(unlocked, std::vector<int>{1}) << "a later completion in that pack unlocks nothing more";
  EXPECT_EQ(game().GetUnlockedPacksCount(), 2);
}

TEST_F(GameManagerTest, CompletingAnEarlierPackNeverUnlocksAPack) {
  store().SetInt("UNLOCKED_PACKS_COUNT", 2);
  // Pack 0 has nine completed and pack 1 is open already. Sticker 9 brings pack 0 to ten, but only
  // the last unlocked pack may open another, so pack 2 stays locked.
  store().SetString("STICKER_PACK_STATE_0", "2,2,2,2,2,2,2,2,2,1,1,1");
  store().SetString("STICKER_PACK_STATE_1", "1,1,1,1,1,1,1,1,1,1,1,1");
  Build();
  StartUp();
  Play(9);
  EXPECT_EQ(game().GetUnlockedPacksCount(), 2);
  EXPECT_EQ(Pack(2), All(0));
}

TEST_F(GameManagerTest, TheThresholdInTheLastPackRaisesTheCountOnly) {
  store().SetInt("UNLOCKED_PACKS_COUNT", 3);
  store().SetString("STICKER_PACK_STATE_2", "2,2,2,2,2,2,2,2,2,1,1,1");
  // Any count above zero would do: it keeps StartUp() from starting sticker 0 by itself.
  store().SetInt("COMPLETED_STICKERS_COUNT", 30);
  Options options;
  // 36 stickers fill exactly three packs, so pack 2 is the last and has no successor.
  options.stickers = 36;
  Build(options);
  StartUp();
  int events = 0;
  game().OnStickerPackUnlocked.AddListener([&](int) { ++events; });
  // Sticker 33 is entry 33 - 24 = 9 of pack 2, its tenth completion. The count becomes 4, one
  // above the number of packs, so code that indexes packs by this count must bound it first.
  Play(33);
  EXPECT_EQ(game().GetUnlockedPacksCount(), 4);
  EXPECT_EQ(store().GetInt("UNLOCKED_PACKS_COUNT"), 4);
  EXPECT_EQ(events, 0);
}

TEST_F(GameManagerTest, AFullChapterOpensTheNextRoomOnce) {
  Build();
  StartUp();
  std::vector<int> chapterEvents;
  game().OnChapterUnlocked.AddListener([&](int chapter) { chapterEvents.push_back(chapter); });
  // Room 0 takes three stickers. Two fillers leave it short at the first win, and the third added
  // below fills it before the second.
  FillSurface(0, 2);
  FinishLevel();
  EXPECT_TRUE(chapterEvents.empty()) << "2 of 3 stickers";
  game().StickerLevelComplete();
  FillSurface(0, 1);
  game().StartLevel(1);
  FinishLevel();
  EXPECT_EQ(chapterEvents, std::vector<int>{1});
  EXPECT_EQ(game().GetCurrentChapterIndex(), 1);
  EXPECT_EQ(store().GetInt("CUR_CHAPTER_INDEX"), 1);
  // The flag lasts while the win screen is up and is cleared on leaving it, so anything that shows
  // the new room must read it before then.
  EXPECT_TRUE(game().IsNewChapterUnlocked());
  EXPECT_EQ(game().GetCurrentChapterStickingSurface(), &surface(1));
  game().StickerLevelComplete();
  EXPECT_FALSE(game().IsNewChapterUnlocked());
}

TEST_F(GameManagerTest, AFullLastChapterKeepsTheGameGoing) {
  Options options;
  // A single chapter with room for one sticker is full at the first win and has no chapter after
  // it.
  options.chapterStickers = {1};
  Build(options);
  StartUp();
  int events = 0;
  game().OnChapterUnlocked.AddListener([&](int) { ++events; });
  FillSurface(0, 1);
  FinishLevel();
  game().StickerLevelComplete();
  // The wall is still full at this second win, so the check for a next chapter runs again; the
  // warning must not be repeated.
  Play(1);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(game().GetCurrentChapterIndex(), 0);
  EXPECT_FALSE(game().IsNewChapterUnlocked());
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 2);
  EXPECT_EQ(LogLines(LogLevel::Warning).size(), 1u) << "warned once";
}

TEST_F(GameManagerTest, InterstitialsComeWhereThePlacementSays) {
  struct Case {
    int placement;
    std::vector<int> atCompletion;
    std::vector<int> afterLeaving;
  };
  // Placement 0 shows the interstitial at the win, 1 on leaving the win screen and 2 nowhere. The
  // lists are cumulative, so {1}, {1} for placement 0 means that leaving adds no second one.
  const std::vector<Case> cases = {{0, {1}, {1}}, {1, {}, {1}}, {2, {}, {}}};
  for (const Case& c : cases) {
    // Each case has its own kit, so its interstitial record starts empty and its placement is set
    // before Initialize() reads it.
    RecordingPublisherKit caseKit;
    caseKit.remoteValues = {{"interstitialPlacement", c.placement}};
    Build();
    Step(1.0f / 60, 3);
    caseKit.Initialize();
    FinishLevel();
    EXPECT_EQ(caseKit.interstitialLevels, c.atCompletion) << "placement " << c.placement;
    game().StickerLevelComplete();
    EXPECT_EQ(caseKit.interstitialLevels, c.afterLeaving) << "placement " << c.placement;
    scene().Clear();
    store().DeleteAll();
  }
}

TEST_F(GameManagerTest, DamagedPackStatesFallBackPerEntryAndAreNotRewritten) {
  struct Case {
    int pack;
    std::string stored;
    std::vector<int> expected;
    bool warns;
  };
  // An entry that is not exactly 0, 1 or 2 falls back on its own: to 1 in the open pack 0, to 0 in
  // the locked pack 1. In "2,x,7,-1, 2,,1" and so on, only the first 2 survives, as even the space
  // before the second 2 spoils it. Entries past the twelfth are ignored without a warning, while
  // missing ones do warn.
  const std::vector<Case> cases = {
      {0, "2,1,0,1,1,1,1,1,1,1,1,1", {2, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
      {0, "2,2,2,1,1,1,1,1,1,1,1,1,5,5", {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
      {0, "2,2", {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
      {0, "2,x,7,-1, 2,,1,1,1,1,1,1", {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
      {1, "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
      {1, "garbage", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    store().SetString("STICKER_PACK_STATE_" + std::to_string(c.pack), c.stored);
    // The log keeps growing over the cases, so each compares against the count it started from.
    const size_t warningsBefore = LogLines(LogLevel::Warning).size();
    Build();
    EXPECT_EQ(Pack(c.pack), c.expected) << c.stored;
    const auto warnings = LogLines(LogLevel::Warning);
    EXPECT_EQ(warnings.size() > warningsBefore, c.warns) << c.stored;
    if (c.warns) {
      EXPECT_NE(warnings.back().find("STICKER_PACK_STATE_" + std::to_string(c.pack)), std::string::npos);
    }
    // Reading repairs the state in memory only; the stored text stays as it was until the pack
    // changes.
    EXPECT_EQ(store().GetString("STICKER_PACK_STATE_" + std::to_string(c.pack)), c.stored);
    scene().Clear();
    store().DeleteAll();
  }
}

// Ten megabytes of commas under a pack's key are read as far as the pack's twelve entries only.
TEST_F(GameManagerTest, AHugePackStateIsReadOnlyAsFarAsThePack) {
  // 10 << 20 is 10,485,760 commas, enough to make splitting the whole string costly.
  const std::string commas(10 << 20, ',');
  store().SetString("STICKER_PACK_STATE_0", "2,2" + commas);
  Build();
  // The two leading entries are kept and the ten blank ones after them fall back to 1.
  EXPECT_EQ(Pack(0), (std::vector<int>{2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(Mentions(LogLevel::Warning, "STICKER_PACK_STATE_0"));
  // The 3 is the length of the leading "2,2".
  EXPECT_EQ(store().GetString("STICKER_PACK_STATE_0").size(), commas.size() + 3) << "kept until it changes";
}

// Saved numbers outside what the game can use read as the nearest usable one, with a warning naming
// the key; the stored value is left as it is until the game saves that key again.
TEST_F(GameManagerTest, SavedCountsOutsideTheirRangeReadAsTheNearestBound) {
  struct Case {
    std::string key;
    int32_t stored;
    std::function<int(GameManager&)> read;
    int expected;
  };
  const int32_t max = std::numeric_limits<int32_t>::max();
  // The upper bound for packs is 4, not 3, because passing the threshold in the last pack
  // legitimately saves one more than the three packs. A special sticker's availability does not
  // take the nearer bound: 7 reads as 0.
  const std::vector<Case> cases = {
      {"COMPLETED_STICKERS_COUNT", max, &GameManager::GetCompletedStickersCount, 1'000'000'000},
      {"COMPLETED_STICKERS_COUNT", -5, &GameManager::GetCompletedStickersCount, 0},
      {"UNLOCKED_PACKS_COUNT", max, &GameManager::GetUnlockedPacksCount, 4},
      {"UNLOCKED_PACKS_COUNT", 0, &GameManager::GetUnlockedPacksCount, 1},
      {"CUR_CHAPTER_INDEX", max, &GameManager::GetCurrentChapterIndex, 1},
      {"SPECIAL_STICKER_AVAILABILITY_0", 7, [](GameManager& g) { return g.GetSpecialStickerAvailability(0); },
       0},
  };
  Options options;
  options.specialStickers = {5};
  for (const Case& c : cases) {
    store().SetInt(c.key, c.stored);
    const size_t warningsBefore = LogLines(LogLevel::Warning).size();
    Build(options);
    EXPECT_EQ(c.read(game()), c.expected) << c.key << " " << c.stored;
    const auto warnings = LogLines(LogLevel::Warning);
    // The assertion guards the back() call that follows, which must not run on an empty list.
    ASSERT_GT(warnings.size(), warningsBefore) << c.key << " " << c.stored;
    EXPECT_NE(warnings.back().find(c.key), std::string::npos) << warnings.back();
    EXPECT_EQ(store().GetInt(c.key), c.stored);
    scene().Clear();
    store().DeleteAll();
  }
}

TEST_F(GameManagerTest, TheLargestSavedCountStillPlaysOn) {
  store().SetInt("COMPLETED_STICKERS_COUNT", std::numeric_limits<int32_t>::max());
  Build();
  // The largest int32 plus one would overflow; the count is cut to 1,000,000,000 at loading, which
  // leaves the level number room to grow.
  EXPECT_GT(game().GetCurrentLevelNumber(), 1) << "count + 1 must not wrap";
  StartUp();
  Play(0);
  // The win adds one to the cut count, 1,000,000,000 + 1, and that replaces the larger stored
  // number.
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 1'000'000'001);
}

// A value of the wrong type is a warning naming its key. A number written as text or as a float is
// still the player's progress; anything else reads as the default. Either way the start writes
// nothing over it: it changes only when the player makes progress.
TEST_F(GameManagerTest, SavedValuesOfTheWrongTypeAreNamedAndKeptUntilNewProgress) {
  using Type = Engine::KeyValueStore::Type;
  struct Case {
    std::string key;
    Type type;
    std::string stored;  // the text, or the number's decimal form
    std::function<int(GameManager&)> read;
    int expected;
  };
  // For the pack key, the first entry is enough to tell a value that was read from the default.
  const auto firstEntry = [](GameManager& g) { return g.GetStickerPackStates(0).state[0]; };
  // Text and floats count if they hold a whole number: "30" and 30.0 give 30, while "thirty" and
  // 2.5 give the default 0. A pack state stored as the integer 2 is not read as an entry, so the
  // open pack's default 1 applies.
  const std::vector<Case> cases = {
      {"COMPLETED_STICKERS_COUNT", Type::String, "30", &GameManager::GetCompletedStickersCount, 30},
      {"COMPLETED_STICKERS_COUNT", Type::Float, "30", &GameManager::GetCompletedStickersCount, 30},
      {"COMPLETED_STICKERS_COUNT", Type::String, "thirty", &GameManager::GetCompletedStickersCount, 0},
      {"COMPLETED_STICKERS_COUNT", Type::Float, "2.5", &GameManager::GetCompletedStickersCount, 0},
      {"UNLOCKED_PACKS_COUNT", Type::String, "2", &GameManager::GetUnlockedPacksCount, 2},
      {"STICKER_PACK_STATE_0", Type::Int, "2", firstEntry, 1},
      {"SPECIAL_STICKER_AVAILABILITY_0", Type::String, "1",
       [](GameManager& g) { return g.GetSpecialStickerAvailability(0); }, 1},
  };
  Options options;
  options.specialStickers = {5};
  for (const Case& c : cases) {
    if (c.type == Type::String) store().SetString(c.key, c.stored);
    if (c.type == Type::Float) store().SetFloat(c.key, std::stof(c.stored));
    if (c.type == Type::Int) store().SetInt(c.key, std::stoi(c.stored));
    const size_t warningsBefore = LogLines(LogLevel::Warning).size();
    Build(options);
    // Starting up is part of the check: where the count reads as 0 a first level starts, and even
    // that must not write over the stored value.
    StartUp();
    EXPECT_EQ(c.read(game()), c.expected) << c.key << " " << c.stored;
    const auto warnings = LogLines(LogLevel::Warning);
    ASSERT_GT(warnings.size(), warningsBefore) << c.key << " " << c.stored;
    // The first warning of this case is examined, not the last, because starting up may log others
    // after it.
    EXPECT_NE(warnings[warningsBefore].find(c.key), std::string::npos) << warnings[warningsBefore];
    // An unchanged type shows that no integer was saved over the text or float.
    EXPECT_EQ(store().TypeOf(c.key), c.type) << c.key << " is not written over at start";
    scene().Clear();
    store().DeleteAll();
  }
}

// The loss the wrong type used to cause: thirty levels stored as text, one more played.
TEST_F(GameManagerTest, ACountStoredAsTextGoesOnFromItsValue) {
  store().SetString("COMPLETED_STICKERS_COUNT", "30");
  Build();
  StartUp();
  EXPECT_EQ(kit.EventNames(), std::vector<std::string>{"ab_test"})
      << "a player with progress starts no level";
  // This win is the progress that replaces the text: 30 + 1 is saved as an integer, and the key
  // has its proper type from then on.
  Play(3);
  EXPECT_EQ(store().TypeOf("COMPLETED_STICKERS_COUNT"), Engine::KeyValueStore::Type::Int);
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 31);
}

TEST_F(GameManagerTest, SpecialStickersAndTheAdminUnlockAreStoredAtOnce) {
  store().SetString("STICKER_PACK_STATE_0", "2,2,1,1,1,1,1,1,1,1,1,1");
  Options options;
  options.specialStickers = {5, 17};
  Build(options);
  EXPECT_EQ(game().GetSpecialStickerAvailability(1), 0);
  // The value is in the store right after the call, with no win needed to save it.
  game().SetSpecialStickerAvailability(1, 1);
  EXPECT_EQ(store().GetInt("SPECIAL_STICKER_AVAILABILITY_1"), 1);
  game().AdminUnlockAllLevels();
  // The unlock raises locked entries to 1 but must not lower completed ones, so the two leading 2s
  // stay.
  EXPECT_EQ(store().GetString("STICKER_PACK_STATE_0"), "2,2,1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(store().GetString("STICKER_PACK_STATE_2"), "1,1,1,1,1,1,1,1,1,1,1,1");
  // Special stickers are opened too, including slot 0, which was never set by hand.
  EXPECT_EQ(store().GetInt("SPECIAL_STICKER_AVAILABILITY_0"), 1);
  EXPECT_EQ(game().GetUnlockedPacksCount(), 1) << "the admin unlock leaves the pack count";
}

TEST_F(GameManagerTest, TheDuplicateCheckLogsEveryRepeatAndTheUniqueCount) {
  Build();
  // Cat returns at index 2 and Sun at index 4. Only the repeats are reported, not the first
  // appearances, and three different names remain.
  game().SetStickers({"Cat", "Sun", "Cat", "Duck", "Sun"});
  game().DebugChapterStickers();
  EXPECT_EQ(LogLines(LogLevel::Error),
            (std::vector<std::string>{"Found a duplicate sticker at index: 2 (Cat)",
                                      "Found a duplicate sticker at index: 4 (Sun)"}));
  EXPECT_TRUE(Logged(LogLevel::Message, "Unique stickers count = 3"));
  EXPECT_TRUE(Logged(LogLevel::Message, "Cat\nSun\nCat\nDuck\nSun\n"));
}

TEST_F(GameManagerTest, AStickerIconIsTheWholePictureUnderStickerIcons) {
  // The sides differ, so an icon with width and height swapped, or cut to a square, would fail the
  // size check.
  Engine::Texture picture(4, 2);
  std::filesystem::create_directories(contentFolder() / "StickerIcons");
  ASSERT_TRUE(picture.SavePng(contentFolder() / "StickerIcons" / "Cat.png"));
  Build();
  const auto icon = game().GetStickerIcon("Cat");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->texture, nullptr);
  EXPECT_EQ(icon->size(), Engine::vec2(4, 2));
  EXPECT_EQ(icon->name, "Cat");
  // The log has no errors up to here, so the one found below comes from the missing icon.
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());

  EXPECT_EQ(game().GetStickerIcon("Dog"), nullptr);
  ASSERT_FALSE(LogLines(LogLevel::Error).empty());
  EXPECT_NE(LogLines(LogLevel::Error).back().find("StickerIcons/Dog"), std::string::npos);
}

// G and S on a desktop keyboard, a frame after they are pressed; other keys do nothing.
TEST_F(GameManagerTest, TheDebuggingKeysLogTheConsentStatusAndOpenTheConsentDialog) {
  Build();
  StartUp();
  kit.consentStatus = ConsentStatus::Applies;
  // An unbound key goes first, to show that the log line and the dialog need their own keys.
  Engine::Input::QueueKey('x');
  Step();
  EXPECT_FALSE(Logged(LogLevel::Message, "Consent status: applies"));
  EXPECT_EQ(kit.consentDialogsShown, 0);
  Engine::Input::QueueKey('g');
  Step();
  EXPECT_TRUE(Logged(LogLevel::Message, "Consent status: applies"));
  EXPECT_EQ(kit.consentDialogsShown, 0);
  Engine::Input::QueueKey('s');
  // Two frames pass after one press, yet the count is 1: the dialog opens once and not on every
  // frame.
  Step(1.0f / 60, 2);
  EXPECT_EQ(kit.consentDialogsShown, 1);
}

}  // namespace

// A player's own sticker is a level of its own: counted and saved like any, but no pack entry moves
// and the stickers of that kind on a wall never open the next room; deleting one takes it off.
TEST_F(GameManagerTest, APlayersOwnStickerCountsButMovesNoPackAndOpensNoRoom) {
  // The model has to exist for the level to spawn it, as the manager loads a player's sticker by
  // name like any other.
  WriteStickerModels("MySticker1");
  Build();
  StartUp();
  int roomsOpened = 0, packEvents = 0;
  std::vector<std::string> own;
  game().OnChapterUnlocked.AddListener([&](int) { ++roomsOpened; });
  game().OnStickerPackUnlocked.AddListener([&](int) { ++packEvents; });
  game().OnPlayerStickerCompleted.AddListener([&](const std::string& name) { own.push_back(name); });
  // Three is exactly what fills room 0, so counting these stickers would open the next room at the
  // coming win.
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* sticker = scene().CreateObject("MySticker1", &surface(0).transform());
    surface(0).StickSticker(*sticker, 0);
  }
  game().StartPlayerSticker("MySticker1");
  ASSERT_NE(game().CurrentSticker(), nullptr);
  EXPECT_EQ(game().CurrentSticker()->name, "MySticker1");
  // -1 marks a level outside the game's own order; code that turns the current index into a pack
  // entry must check for it.
  EXPECT_EQ(game().GetCurrentStickerIndex(), -1);
  FinishLevel();
  EXPECT_EQ(own, std::vector<std::string>{"MySticker1"});
  EXPECT_EQ(game().GetCompletedStickersCount(), 1);
  EXPECT_EQ(store().GetInt("COMPLETED_STICKERS_COUNT"), 1);
  EXPECT_EQ(Pack(0), All(1)) << "no pack entry is the player's";
  EXPECT_EQ(roomsOpened, 0) << "three of the player's stickers on the wall fill no room";
  EXPECT_FALSE(game().IsNewChapterUnlocked());
  game().StickerLevelComplete();

  // The wall now holds five stickers, but only the two fillers count towards the room's three.
  FillSurface(0, 2);
  Play(0);
  EXPECT_EQ(roomsOpened, 0) << "two fillers and one of the game's stickers: still short of three";
  EXPECT_EQ(packEvents, 0);
  EXPECT_TRUE(game().IsOnAWall("MySticker1"));
  game().ForgetPlayerSticker("MySticker1");
  EXPECT_FALSE(game().IsOnAWall("MySticker1"));
  EXPECT_EQ(surface(0).StickersCount(), 2) << "the fillers stay";
  // The record is updated at once, while the scene objects are checked after a frame, as with the
  // other removals.
  Step();
  for (int i = 0; i < surface(0).transform().childCount(); ++i)
    EXPECT_NE(surface(0).transform().GetChild(i)->gameObject().name, "MySticker1");
}

TEST_F(GameManagerTest, OnlyAPlayersStickerNameStartsAsOne) {
  Build();
  StartUp();
  Engine::GameObject* first = game().CurrentSticker();  // a new player's first level
  // One of the game's own names is refused: the running level keeps its sticker and a single error
  // is logged.
  game().StartPlayerSticker("Sticker0");
  EXPECT_EQ(game().CurrentSticker(), first);
  EXPECT_EQ(game().GetCurrentPlayerSticker(), "");
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u);
}
