#include "game/rewards/WinScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/customization/CustomizationManager.h"
#include "game/rewards/GiftsManager.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "platform/LocalPublisherKit.h"
#include "platform/UiScreens.h"
#include "tests/app/support/MainSceneFixture.h"

namespace {

using Engine::Testing::MainSceneFixture;

constexpr float kFrame = 1.0f / 60;

// The win menu of the real scene, on a game that waits on its home screen: the test shows it itself.
class WinScreenTest : public MainSceneFixture {
 protected:
  WinScreen& Open(AdOutcome ads = AdOutcome::Ok) {
    LocalPublisherKitSettings settings = Waiting();
    settings.ads = ads;
    settings.adCountdown = 1;
    settings.autoCloseAds = true;
    Build(settings);
    win_ = GameManager::Instance()->winScreen.get();
    return *win_;
  }
  std::string Multiplier() const { return win_->multiRewardNumber->text; }
  float Coins() const {
    return KeloCasualGameKit::ConsumablesManager::Instance()->GetConsumableUnits("coins");
  }
  void TapOn(const Engine::Component& widget) {
    Tap(widget.gameObject().GetComponent<Engine::RectTransform>()->screenRect().center());
  }
  const LocalPublisherKit& kit() { return *scene().Find("PublisherKit")->GetComponent<LocalPublisherKit>(); }

  WinScreen* win_ = nullptr;
};

// Level 7 with 25 coins and no gift completing: the offer reads x5 for 1.5 s, then counts down once a
// second while its fill drains, and gives way to the next button 4 s later; the gift bar fills from
// its old fraction to its new one after 2 s, over 1 s.
TEST_F(WinScreenTest, TheOfferCountsDownFromFiveAndTheGiftBarFillsAfterTwoSeconds) {
  WinScreen& win = Open();
  win.Display(7, 25);
  Step();
  EXPECT_EQ(win.stickerTitleTXT->text, "STICKER 7");
  EXPECT_EQ(win.rewardTXT->text, "25");
  EXPECT_EQ(win.giftDescriptionTXT->text, "Complete more stickers\nto get the gift!");
  EXPECT_EQ(win.giftFillerTXT->text, "0%");
  EXPECT_TRUE(win.multiRewardButtonUIE->IsVisible());
  EXPECT_FALSE(win.nextButtonUIE->IsVisible());

  struct Moment {
    float at;  // seconds since Display
    const char* multiplier;
  };
  const Moment moments[] = {{1.48f, "x5"}, {1.52f, "x4"}, {2.48f, "x4"}, {2.55f, "x3"},
                            {3.55f, "x2"}, {4.55f, "x1"}, {5.45f, "x1"}};
  float now = kFrame;
  for (const Moment& moment : moments) {
    StepFor(moment.at - now, kFrame);
    now = moment.at;
    EXPECT_EQ(Multiplier(), moment.multiplier) << "at " << moment.at << " s";
    if (moment.at > 1.52f) {
      EXPECT_LT(win.multiRewardProgres->fillAmount, 1);
    }
  }
  EXPECT_FALSE(win.nextButtonUIE->IsVisible()) << "the offer lasts 4 s after its delay";
  StepFor(0.1f, kFrame);
  EXPECT_TRUE(win.nextButtonUIE->IsVisible());
  EXPECT_FALSE(win.multiRewardButtonUIE->IsVisible());
  EXPECT_FLOAT_EQ(win.multiRewardProgres->fillAmount, 0);
  EXPECT_GT(win.giftFillerIMG->fillAmount, 0) << "filled from 2 s to 3 s";
  EXPECT_NE(win.giftFillerTXT->text, "0%");
}

// A video watched while the offer reads x3, with a reward of 25, adds 75 coins; the reward reads
// "25 + 75" with the added part drawn orange, and the analytics get the multiplier applied.
TEST_F(WinScreenTest, AVideoWatchedAtTimesThreeAddsThreeTimesTheRewardInOrange) {
  WinScreen& win = Open();
  win.Display(3, 25);
  StepFor(2.7f, kFrame);
  ASSERT_EQ(Multiplier(), "x3");
  const float before = Coins();
  TapOn(*win.multiRewardBTN);
  StepFor(1.3f, kFrame);  // the video plays its second and closes; the offer stands still meanwhile
  EXPECT_TRUE(win.ReceivedMultipliedReward());
  EXPECT_FLOAT_EQ(Coins(), before + 75);
  EXPECT_EQ(win.rewardTXT->text, "25 <color=#FF7D00>+ 75</color>");
  const auto chars = Engine::TextLayout::Parse(win.rewardTXT->text, true, Engine::kWhite);
  ASSERT_EQ(chars.size(), 7u) << "the tag is read as colour, never drawn";
  EXPECT_EQ(chars[0].color, Engine::kWhite);
  EXPECT_EQ(chars[3].color, Engine::Color::FromHex("#FF7D00"));
  EXPECT_EQ(chars[6].color, Engine::Color::FromHex("#FF7D00"));
  StepFor(0.5f, kFrame);
  EXPECT_TRUE(win.nextButtonUIE->IsVisible());
  EXPECT_FALSE(win.multiRewardButtonUIE->IsVisible());
  EXPECT_FALSE(win.multiRewardBTN->interactable) << "the reward came: the hidden video gives nothing back";
  const auto& events = kit().analytics().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["event"], "claimed_multiplied_reward");
  EXPECT_EQ(events.back()["params"]["multiplier"], 3);
}

// A failed video and one closed before its reward both give the two buttons back, with no coins.
TEST_F(WinScreenTest, AFailedOrEarlyClosedVideoGivesTheButtonsBack) {
  for (const AdOutcome outcome : {AdOutcome::Fail, AdOutcome::NoReward}) {
    WinScreen& win = Open(outcome);
    win.Display(2, 20);
    StepFor(2, kFrame);
    const float before = Coins();
    TapOn(*win.multiRewardBTN);
    Step();
    if (outcome == AdOutcome::NoReward) {
      EXPECT_FALSE(win.multiRewardBTN->interactable) << "refused while the video shows";
      EXPECT_FALSE(win.skipRewardBTN->interactable);
    }
    StepFor(1.3f, kFrame);
    EXPECT_TRUE(win.multiRewardBTN->interactable);
    EXPECT_TRUE(win.skipRewardBTN->interactable);
    EXPECT_FALSE(win.ReceivedMultipliedReward());
    EXPECT_FLOAT_EQ(Coins(), before);
    EXPECT_EQ(win.rewardTXT->text, "20");
    scene().Clear();
  }
}

// The next button leaves for the level selection through the game controller, and every button of
// the screen stops taking presses. It comes in a moment after the offer goes, in the same place, so
// that a tap meant for the offer does not leave the screen.
TEST_F(WinScreenTest, NextLeavesForTheLevelSelection) {
  WinScreen& win = Open();
  win.Display(1, 22);
  StepFor(5.55f, kFrame);
  ASSERT_TRUE(win.nextButtonUIE->IsVisible());
  TapOn(*win.nextBTN);  // aimed at the offer as it ran out: the next button comes in a moment later
  Step();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), win.myMenu.get());
  StepFor(0.5f, kFrame);
  TapOn(*win.nextBTN);
  Step();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), GameManager::Instance()->levelSelectionMENU.get());
  EXPECT_FALSE(win.nextBTN->interactable);
  EXPECT_FALSE(win.skipRewardBTN->interactable);
}

// The level that completes a gift: touch waits while the bar fills to 100 % after 2 s, the gift box
// screen opens after 3 s and touch comes back; the offer shows only once the gift screens close.
TEST_F(WinScreenTest, AGiftCompletingOpensTheGiftBoxAfterTheBarAndHoldsTheOffer) {
  store().SetInt("GIFT_PASSED_LEVELS", 2);  // the first gift needs 3
  WinScreen& win = Open();
  GiftsManager& gifts = *GiftsManager::Instance();
  win.Display(3, 25);
  Step();
  EXPECT_EQ(win.giftDescriptionTXT->text, "You have unlocked the gift!");
  EXPECT_EQ(win.giftFillerTXT->text, "66%");
  EXPECT_TRUE(GameManager::Instance()->touchBlocker->activeSelf());
  EXPECT_FALSE(win.multiRewardButtonUIE->IsVisible());
  StepFor(2.9f, kFrame);
  EXPECT_FALSE(gifts.giftboxUIEG->IsVisible());
  StepFor(0.2f, kFrame);
  EXPECT_EQ(win.giftFillerTXT->text, "100%");
  EXPECT_TRUE(gifts.giftboxUIEG->IsVisible());
  EXPECT_FALSE(GameManager::Instance()->touchBlocker->activeSelf());
  EXPECT_FALSE(win.multiRewardButtonUIE->IsVisible()) << "not while the gift screens are up";

  gifts.LoseGift();
  Step();
  EXPECT_TRUE(win.multiRewardButtonUIE->IsVisible());
  StepFor(0.95f, kFrame);
  EXPECT_EQ(Multiplier(), "x5") << "the countdown starts a second after the gift screens";
  StepFor(0.1f, kFrame);
  EXPECT_EQ(Multiplier(), "x4");
}

TEST_F(WinScreenTest, WithEveryGiftEarnedTheBarIsFullAndSaysSo) {
  // Every pet revealed and every pen owned: no gift is left to earn.
  store().SetString("VISIBLE_PETS", "0,1,2,3,4,5,6,7,8");
  store().SetString("AVAILABLE_PEN_SKINS", "0,1,2,3,4,5,6,7");
  store().SetString("AVAILABLE_PREMIUM_PEN_SKINS", "0,1,2,3,4,5,6,7");
  WinScreen& win = Open();
  win.Display(9, 21);
  Step();
  EXPECT_EQ(win.giftDescriptionTXT->text, "You have unlocked all the gifts!");
  EXPECT_FLOAT_EQ(win.giftFillerIMG->fillAmount, 1);
  EXPECT_EQ(win.giftFillerTXT->text, "");
  EXPECT_TRUE(win.multiRewardButtonUIE->IsVisible());
}

// The completion that fills the first room opens the second: leaving the win screen shows the
// object-unlocked menu of the new room instead of the level selection.
TEST_F(WinScreenTest, ACompletionThatFillsARoomLeadsToItsObjectMenu) {
  ColoringDataFile::Register(baked);  // the sticker's colouring data, which a started level loads
  Open();
  GameManager& game = *GameManager::Instance();
  StickingSurface& wall = *game.GetCurrentChapterStickingSurface();
  for (int i = 0; i < 8; ++i) {
    Engine::GameObject* sticker = scene().CreateObject("Stuck", &wall.transform());
    wall.StickSticker(*sticker, 1);
  }
  game.StartLevel(0);
  game.OnCurrentLevelCompleted();
  EXPECT_EQ(game.GetCurrentChapterIndex(), 1);
  StepFor(6, kFrame);
  TapOn(*game.winScreen->nextBTN);
  Step();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), CustomizationManager::Instance()->objectUnlockedMenu.get());
  EXPECT_EQ(store().GetInt("SELECTED_OBJECT_1_SKIN", -1), 0) << "skin 0 of the new room's object";
}

}  // namespace
