// The spine's screens: which menu opens when, the section bullets, the level title, the instruction
// banner and the coins of a win.
#include "game/flow/GameManager.h"

#include "tests/game/support/GameSceneFixture.h"

namespace {

class GameScreensTest : public GameSceneFixture {
 protected:
  // Anything a test puts in the store must be there before this call, because Build() reads the
  // save.
  void BuildWithUi() {
    Options options;
    options.ui = true;
    options.coins = true;
    Build(options);
  }
  // One flag for each of the level's three sections, in the order they are played.
  std::vector<bool> Bullets() {
    std::vector<bool> visible;
    for (int i = 0; i < 3; ++i) visible.push_back(bullet(i).IsVisible());
    return visible;
  }
};

TEST_F(GameScreensTest, ANewPlayerGoesStraightIntoTheLevelWithoutAnyMenuFirst) {
  BuildWithUi();
  StartUp();
  // The list keeps every menu opened, so a single entry also rules out one that was shown briefly
  // before the level.
  EXPECT_EQ(shownMenus, std::vector<std::string>{"LevelScreen"});
  EXPECT_EQ(game().levelTitleTXT->text, "STICKER 1");
}

TEST_F(GameScreensTest, APlayerWithProgressSeesTheLevelSelection) {
  store().SetInt("COMPLETED_STICKERS_COUNT", 2);
  BuildWithUi();
  StartUp();
  EXPECT_EQ(shownMenus, std::vector<std::string>{"LevelSelection"});
  // Index 6 gives sticker 7, while two completions make this level number 3, so the title can only
  // come from the index.
  game().StartLevel(6);
  EXPECT_EQ(game().levelTitleTXT->text, "STICKER 7") << "the sticker number, not the level number";
}

TEST_F(GameScreensTest, BulletsFollowTheActiveSectionAndTheLastStaysAfterTheWin) {
  BuildWithUi();
  StartUp();
  EXPECT_EQ(Bullets(), (std::vector<bool>{true, false, false}));
  section(0).Finish();
  EXPECT_EQ(Bullets(), (std::vector<bool>{false, true, false}));
  section(1).Finish();
  // No section follows the third, so nothing moves the bullet on and it stays lit over the win.
  section(2).Finish();
  EXPECT_EQ(Bullets(), (std::vector<bool>{false, false, true}));
  game().StickerLevelComplete();
  EXPECT_EQ(shownMenus.back(), "LevelSelection");
  game().StartLevel(1);
  EXPECT_EQ(Bullets(), (std::vector<bool>{true, false, false})) << "every bullet hidden first";
}

TEST_F(GameScreensTest, QuittingOpensTheLevelSelectionAndTakesTheBannerAway) {
  BuildWithUi();
  StartUp();
  Engine::Event<> peeled;
  game().DisplayInstructions("PEEL IT OFF!", &peeled);
  EXPECT_TRUE(game().instructionsUIEG->IsVisible());
  // Finishing one section leaves the second bullet lit at the quit, so the restart below has
  // something to reset.
  section(0).Finish();
  levels().QuitLevel();
  EXPECT_EQ(shownMenus.back(), "LevelSelection");
  EXPECT_FALSE(game().instructionsUIEG->IsVisible());
  game().StartLevel(0);
  EXPECT_EQ(Bullets(), (std::vector<bool>{true, false, false}));
  // The event never fired, so it was the quit that removed the listener; left behind, it could
  // hide a later banner.
  EXPECT_EQ(peeled.listenerCount(), 0u) << "the banner stopped listening";
}

TEST_F(GameScreensTest, TheBannerGoesTheFirstTimeItsEventFires) {
  BuildWithUi();
  StartUp();
  Engine::Event<> dragged;
  game().DisplayInstructions("DRAG TO MOVE THE STICKER!", &dragged);
  EXPECT_EQ(game().instructionsTXT->text, "DRAG TO MOVE THE STICKER!");
  EXPECT_TRUE(game().instructionsUIEG->IsVisible());
  dragged.Invoke();
  EXPECT_FALSE(game().instructionsUIEG->IsVisible());
  // The banner is shown again by hand, so a listener that survived the first firing would be
  // caught hiding it.
  game().instructionsUIEG->SetVisibilityImmediate(true);
  dragged.Invoke();
  EXPECT_TRUE(game().instructionsUIEG->IsVisible()) << "only the first firing hides it";

  game().instructionsUIEG->SetVisibilityImmediate(false);
  // With instructions off, a request is dropped whole: the banner stays hidden and its earlier
  // text is kept.
  game().SetInstructions(false);
  game().DisplayInstructions("COLOR THE STICKER!", &dragged);
  EXPECT_FALSE(game().instructionsUIEG->IsVisible());
  EXPECT_EQ(game().instructionsTXT->text, "DRAG TO MOVE THE STICKER!");
}

TEST_F(GameScreensTest, AWinPaysTheRewardInCoinsAtOnce) {
  BuildWithUi();
  StartUp();
  FinishLevel();
  // No frame runs between the win and this check, so the payment cannot depend on the coin
  // animation.
  EXPECT_EQ(store().GetFloat("CONSUMABLE_coins_UNITS"), static_cast<float>(game().GetLastReward()));
}

}  // namespace
