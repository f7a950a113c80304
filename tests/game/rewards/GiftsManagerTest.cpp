/*
 * Plays the gift flow against a built cosmetics scene: levels are counted until a gift is earned,
 * its box opens free or after a rewarded video, and the item is granted, shown, and used or
 * closed. Saved keys set the starting point, usually before the scene is built, and they survive
 * clearing the scene, which is how a later session is played. Within a round, RefreshGiftAvailable
 * settles which gift is due before IncreaseProgress counts a level towards it. Event listeners
 * record what was completed, opened and closed.
 */
#include "game/rewards/GiftsManager.h"

#include <limits>

#include "game/flow/StoredKeys.h"
#include "platform/UiScreens.h"
#include "tests/game/support/CosmeticsSceneFixture.h"

namespace {

using Engine::LogLevel;
using GiftType = GiftsManager::GiftType;

class GiftsManagerTest : public CosmeticsSceneFixture {
 protected:
  using Ints = std::vector<int>;

  void Build() { Build(Cosmetics()); }
  // The listeners go on after the base build, once the manager exists. Their records live in the
  // fixture and are not reset by a second Build, so a test that builds repeatedly clears what it
  // compares.
  void Build(const Cosmetics& cosmetics) {
    CosmeticsSceneFixture::Build(cosmetics);
    gifts().OnGiftProgressCompleted.AddListener([this](int item) { completed.push_back(item); });
    gifts().OnGiftOpened.AddListener([this](int item) { opened.push_back(item); });
    gifts().OnGiftScreensClosed.AddListener([this] { ++closed; });
    Step();  // the gifts take the preview camera when first active
  }
  // Starts at gift `giftIndex` one level short of it, then plays that level: the gift is earned.
  void EarnGift(int giftIndex, int need) {
    store().SetInt(StoredKeys::GiftIndex, giftIndex);
    // need has to be the requirement that holds for giftIndex; one level less leaves exactly one
    // to play. The function returns void because the ASSERT macros return from it on failure.
    store().SetInt(StoredKeys::GiftPassedLevels, need - 1);
    Build();
    ASSERT_TRUE(gifts().RefreshGiftAvailable());
    bool unlocked = false;
    gifts().IncreaseProgress(unlocked);
    ASSERT_TRUE(unlocked);
  }
  bool Visible(const Engine::Ref<UiElementGroup>& group) const { return group->IsVisible(); }
  bool Active(const Engine::Ref<Engine::GameObject>& object) const { return object->activeSelf(); }
  bool Interactable() const { return const_cast<GiftsManagerTest*>(this)->gifts().giftOpenBTN->interactable; }
  // The first child of the holder, or null when the holder is empty.
  Engine::GameObject* Spawned(const Engine::Ref<Engine::GameObject>& holder) const {
    Engine::Transform& parent = holder->transform();
    return parent.childCount() > 0 ? &parent.GetChild(0)->gameObject() : nullptr;
  }
  bool BackEnabled() const { return UiScreens::Instance()->backEnabled(); }

  Ints completed, opened;
  int closed = 0;
};

// The gift counters count on from what is saved: a count past any real play reads as the largest one a
// level can still add to, and a count saved as text is still the count; both are named in a warning.
TEST_F(GiftsManagerTest, SavedCountsOutsideTheirRangeOrTypeAreNamedAndStillCount) {
  // One more level on top of the largest 32-bit value would overflow, while 1,000,000,000 leaves
  // room to count on.
  store().SetInt(StoredKeys::GiftPassedLevels, std::numeric_limits<int32_t>::max());
  store().SetString(StoredKeys::GiftIndex, "2");
  Build();
  EXPECT_EQ(gifts().GetGiftPassedLevels(), 1'000'000'000);
  EXPECT_EQ(gifts().GetGiftIndex(), 2);
  EXPECT_TRUE(Mentions(LogLevel::Warning, StoredKeys::GiftPassedLevels));
  EXPECT_TRUE(Mentions(LogLevel::Warning, StoredKeys::GiftIndex));
  EXPECT_EQ(store().GetString(StoredKeys::GiftIndex), "2") << "kept until the next level";
  bool unlocked = false;
  gifts().RefreshGiftAvailable();
  gifts().IncreaseProgress(unlocked);
  EXPECT_TRUE(unlocked) << "far past the requirement";
  // Earning the gift writes the next index as a number, 2 + 1, over the saved text.
  EXPECT_EQ(store().GetInt(StoredKeys::GiftIndex), 3);
}

// One gift of the sequence: the levels it takes, what it must turn out to hold, and how the player
// opens and leaves it.
struct GiftStep {
  int need;
  GiftType type;
  int item;
  bool free;
  bool use;  // use the item, else close its screen
};

// The first four gifts with 3, 5: a free pet, then by video a premium pen, a pet and a premium pen.
TEST_F(GiftsManagerTest, TheFirstFourGiftsCountFillOpenAndGrantInTurn) {
  // The second premium pen is number 1 although the first was only closed, not used: opening the
  // box grants the item, and using it merely selects it.
  const GiftStep steps[] = {{3, GiftType::Pet, 1, true, true},
                            {5, GiftType::PremiumPen, 0, false, false},
                            {5, GiftType::Pet, 2, false, true},
                            {5, GiftType::PremiumPen, 1, false, true}};
  Build();
  for (int g = 0; g < 4; ++g) {
    const GiftStep& step = steps[g];
    SCOPED_TRACE("gift " + std::to_string(g));
    for (int level = 1; level <= step.need; ++level) {
      ASSERT_TRUE(gifts().RefreshGiftAvailable());
      EXPECT_EQ(gifts().GetCurGiftType(), step.type);
      EXPECT_EQ(gifts().GetCurGiftItemIndex(), step.item);
      // Starts as true so that a call which fails to write false on an unfinished gift is caught.
      bool unlocked = true;
      EXPECT_FLOAT_EQ(gifts().IncreaseProgress(unlocked), static_cast<float>(level) / step.need) << level;
      EXPECT_EQ(unlocked, level == step.need);
      const bool earned = level == step.need;
      // The level that earns the gift resets the count to 0 and moves the index on at once, before
      // the box is opened.
      EXPECT_EQ(store().GetInt(StoredKeys::GiftPassedLevels, -1), earned ? 0 : level);
      EXPECT_EQ(store().GetInt(StoredKeys::GiftIndex, 0), earned ? g + 1 : g);
    }
    EXPECT_EQ(completed.size(), static_cast<size_t>(g + 1));
    EXPECT_EQ(completed.back(), step.item);
    EXPECT_EQ(gifts().GetGiftProgress(), 0);

    gifts().OpenGiftboxScreen();
    EXPECT_TRUE(Visible(gifts().giftboxUIEG));
    EXPECT_EQ(Active(gifts().freeGiftboxElementsHolder), step.free);
    EXPECT_EQ(Active(gifts().rvGiftboxElementsHolder), !step.free);
    EXPECT_TRUE(Active(gifts().giftboxDispaly3D));
    EXPECT_TRUE(previewCamera->activeSelf());
    EXPECT_FALSE(BackEnabled());
    if (step.free) {
      gifts().OpenGiftForFree();
      EXPECT_TRUE(kit.rewardedLevels.empty());
    } else {
      gifts().OpenGiftWithVideo();
      EXPECT_EQ(kit.rewardedLevels.back(), -1);
      // opened still holds only the earlier gifts here; the grant comes with the rewarded end of
      // the video below.
      EXPECT_TRUE(opened.size() == static_cast<size_t>(g)) << "nothing is granted before the video pays";
      EndVideo(VideoEnd::Rewarded);
    }
    EXPECT_EQ(kit.events.back()["event"], step.free ? "opened_giftbox_free" : "opened_giftbox_rewarded");
    // The event carries the index of the gift being opened, although the saved index already
    // stands at g + 1.
    EXPECT_EQ(kit.events.back()["params"]["giftbox"], g);
    EXPECT_EQ(opened.back(), step.item);
    EXPECT_FALSE(Visible(gifts().giftboxUIEG)) << "the box closes at once";
    EXPECT_TRUE(Visible(gifts().giftedItemUIEG));
    step.use ? gifts().UseGift() : gifts().CloseGiftedItemScreen();
    EXPECT_EQ(closed, g + 1);
    StepFor(0.5f);
  }
  EXPECT_EQ(customization().GetVisiblePets(), (Ints{0, 1, 2}));
  EXPECT_EQ(customization().GetAvailablePets(), (Ints{0, 1, 2}));
  // Type 1 is the premium pens, the type that is also selected after the last gift.
  EXPECT_EQ(customization().GetAvailablePenSkins(1), (Ints{0, 1}));
  EXPECT_EQ(customization().GetSelectedPet(), 2);
  EXPECT_EQ(customization().GetSelectedPenSkinType(), 1) << "the last premium pen was used";
  EXPECT_EQ(customization().GetSelectedPenSkinIndex(), 1);
  EXPECT_EQ(store().GetInt(StoredKeys::SelectedPet, 0), 2);
  // The models are checked only after the scene has settled, unlike the selection, which can be
  // read right away.
  Settle();
  EXPECT_EQ(Wearing(*pet), "Pet_2");
  EXPECT_EQ(Wearing(*pen), "Pen_Premium_1");
}

TEST_F(GiftsManagerTest, TheLastRequirementHoldsForEveryLaterGiftAndTheCountResumes) {
  // The requirements are 3 and 5, so gift 7 is past the end of the list and takes the last entry.
  // With 2 levels saved, gift 0 stands at 2/3 with 1 to go and the others at 2/5 with 3 to go.
  const std::pair<int, int> needs[] = {{0, 3}, {1, 5}, {2, 5}, {7, 5}};  // gift index, levels it needs
  for (const auto& [giftIndex, need] : needs) {
    SCOPED_TRACE(giftIndex);
    store().SetInt(StoredKeys::GiftIndex, giftIndex);
    store().SetInt(StoredKeys::GiftPassedLevels, 2);
    scene().Clear();
    Build();
    EXPECT_EQ(gifts().levelsToUnlockGift(), need);
    EXPECT_FLOAT_EQ(gifts().GetGiftProgress(), 2.0f / need);
    EXPECT_EQ(gifts().GetRemainingLevelsCount(), need - 2);
  }
}

// A closed or failed video leaves the box open with its button usable again, and grants nothing.
TEST_F(GiftsManagerTest, AFailedOrClosedVideoGivesTheOpenButtonBack) {
  for (const VideoEnd end : {VideoEnd::Closed, VideoEnd::Failed}) {
    SCOPED_TRACE(end == VideoEnd::Closed ? "closed early" : "failed");
    scene().Clear();
    store().DeleteAll();
    // Emptied because both rounds write into the same list and each expects exactly one grant.
    opened.clear();
    EarnGift(1, 5);
    gifts().OpenGiftboxScreen();
    // Wired here so that Click() runs the real video path, and the button's own state decides
    // whether a second press gets through.
    gifts().giftOpenBTN->onClick.AddListener(&gifts(), &GiftsManager::OpenGiftWithVideo);
    // Requests pile up over both rounds, so the check is on the growth and not on the total.
    const size_t asked = kit.rewardedLevels.size();
    gifts().giftOpenBTN->Click();
    gifts().giftOpenBTN->Click();
    EXPECT_EQ(kit.rewardedLevels.size(), asked + 1)
        << "the button takes no second press while the video runs";
    EXPECT_FALSE(Interactable());
    EndVideo(end);
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(customization().GetAvailablePenSkins(1).empty());
    EXPECT_TRUE(Visible(gifts().giftboxUIEG));
    EXPECT_FALSE(Visible(gifts().giftedItemUIEG));
    EXPECT_EQ(closed, 0);
    gifts().giftOpenBTN->Click();
    EndVideo(VideoEnd::Rewarded);
    EXPECT_EQ(opened, Ints{0}) << "a second try that pays grants the pen";
    // The counter outlives the scene, and the next round expects it to be 0 before the video pays.
    closed = 0;
  }
}

TEST_F(GiftsManagerTest, DecliningLosesTheGiftButTheCountHasMovedOnAndThePetStaysRevealed) {
  EarnGift(0, 3);
  // Earning already adds pet 1 to the visible list; only opening the box would add it to the
  // available one.
  EXPECT_EQ(customization().GetVisiblePets(), (Ints{0, 1}));
  gifts().OpenGiftboxScreen();
  gifts().LoseGift();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Visible(gifts().giftboxUIEG));
  EXPECT_FALSE(Active(gifts().giftboxDispaly3D));
  EXPECT_FALSE(previewCamera->activeSelf());
  EXPECT_TRUE(BackEnabled());
  EXPECT_EQ(customization().GetAvailablePets(), Ints{0}) << "revealed, not owned";
  EXPECT_EQ(store().GetInt(StoredKeys::GiftIndex, 0), 1);
  ASSERT_TRUE(gifts().RefreshGiftAvailable());
  EXPECT_EQ(gifts().GetCurGiftType(), GiftType::PremiumPen) << "the next gift is the next one in turn";
}

// The saved state, with owned and visible items as comma-separated lists, and the gift it must
// lead to. item is -1 when there is none.
struct GiftChoice {
  const char* name;
  int giftIndex;
  const char* premiumOwned;
  const char* normalOwned;
  const char* visiblePets;
  bool available;
  GiftType type;
  int item;
};

TEST_F(GiftsManagerTest, TheGiftHoldsPetsOnEvenGiftsAndPremiumThenNormalPensOnOddOnes) {
  const char* allPens = "0,1,2,3,4,5,6,7";
  const char* allPets = "0,1,2,3,4,5,6,7,8";
  // The lowest missing number is taken: with normal pens 0 and 2 owned, the gift is pen 1. Pets
  // are judged by the visible list, not by ownership. The fallback goes one way: an odd gift
  // without pens turns to pets, but an even gift without pets is no gift, even with every premium
  // pen still to win.
  const GiftChoice cases[] = {
      {"first gift", 0, "", "0", "0", true, GiftType::Pet, 1},
      {"second gift", 1, "", "0", "0", true, GiftType::PremiumPen, 0},
      {"premium pens gone", 1, allPens, "0,2", "0", true, GiftType::NormalPen, 1},
      {"every pen gone", 3, allPens, allPens, "0,1", true, GiftType::Pet, 2},
      {"no pet left on an even gift", 2, "", "0", allPets, false, GiftType::Pet, -1},
      {"nothing left at all", 3, allPens, allPens, allPets, false, GiftType::Pet, -1},
  };
  for (const GiftChoice& c : cases) {
    SCOPED_TRACE(c.name);
    // Wiped for each case, since the check on GiftPassedLevels below asks whether this case wrote
    // the key.
    store().DeleteAll();
    store().SetInt(StoredKeys::GiftIndex, c.giftIndex);
    store().SetString(StoredKeys::AvailablePremiumPenSkins, c.premiumOwned);
    store().SetString(StoredKeys::AvailablePenSkins, c.normalOwned);
    store().SetString(StoredKeys::VisiblePets, c.visiblePets);
    scene().Clear();
    Build();
    EXPECT_EQ(gifts().RefreshGiftAvailable(), c.available);
    EXPECT_EQ(gifts().GetCurGiftType(), c.type);
    EXPECT_EQ(gifts().GetCurGiftItemIndex(), c.item);
    bool unlocked = true;
    const float progress = gifts().IncreaseProgress(unlocked);
    EXPECT_FALSE(unlocked);
    EXPECT_EQ(store().HasKey(StoredKeys::GiftPassedLevels), c.available) << "no gift: no level is counted";
    EXPECT_FLOAT_EQ(progress, c.available ? 1.0f / gifts().levelsToUnlockGift() : 0);
  }
}

// model is the start of the expected object name, and pet picks which of the two displays must be
// lit.
struct ItemShown {
  const char* name;
  int giftIndex;
  const char* premiumOwned;
  const char* model;
  bool pet;
};

// The earned item stands on its display under the preview camera and is gone once the screen closes.
TEST_F(GiftsManagerTest, TheGiftedItemScreenShowsTheItemsModelUnderThePreviewCamera) {
  const ItemShown cases[] = {{"pet", 0, "", "Pet_1", true},
                             {"premium pen", 1, "0,1", "Pen_Premium_2", false},
                             {"normal pen", 1, "0,1,2,3,4,5,6,7", "Pen_1", false}};
  for (const ItemShown& c : cases) {
    SCOPED_TRACE(c.name);
    store().DeleteAll();
    store().SetString(StoredKeys::AvailablePremiumPenSkins, c.premiumOwned);
    scene().Clear();
    EarnGift(c.giftIndex, c.giftIndex == 0 ? 3 : 5);
    gifts().OpenGiftboxScreen();
    // The pen gifts are opened by video, so the video has to end as rewarded before the item
    // screen appears.
    c.giftIndex == 0 ? gifts().OpenGiftForFree()
                     : (gifts().OpenGiftWithVideo(), EndVideo(VideoEnd::Rewarded));
    const auto& display = c.pet ? gifts().petDispaly3D : gifts().penDispaly3D;
    const auto& other = c.pet ? gifts().penDispaly3D : gifts().petDispaly3D;
    EXPECT_TRUE(Active(display));
    EXPECT_FALSE(Active(other));
    Engine::GameObject* model =
        Spawned(c.pet ? gifts().petDispaly3DPetHolder : gifts().penDispaly3DPenHolder);
    ASSERT_NE(model, nullptr);
    // rfind with position 0 matches only at the start of the name, so the name may go on after the
    // model's.
    EXPECT_EQ(model->name.rfind(c.model, 0), 0u) << model->name;
    EXPECT_EQ(gifts().giftTitleIMG->sprite, c.pet ? petTitle : penTitle);
    EXPECT_TRUE(previewCamera->activeSelf());
    // The reference turns empty once the object is destroyed, so it can be tested after the screen
    // closes, when the raw pointer must no longer be used.
    Engine::Ref<Engine::GameObject> shown(model);
    gifts().CloseGiftedItemScreen();
    Step();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Active(display));
    EXPECT_FALSE(previewCamera->activeSelf());
    EXPECT_FALSE(Visible(gifts().giftedItemUIEG));
  }
}

TEST_F(GiftsManagerTest, RequirementsBelowOneAreRefusedByName) {
  // An empty list and a zero entry both fall back to a requirement of 1. The store is not wiped
  // between the rounds: the first round earns gift 0, so the second starts at gift 1, whose entry
  // is the 0. One level then fills the gift, 1/1.
  for (const std::vector<int>& levels : {std::vector<int>{}, std::vector<int>{3, 0}}) {
    SCOPED_TRACE(levels.size());
    scene().Clear();
    Cosmetics cosmetics;
    cosmetics.levelsToUnlockGifts = levels;
    Build(cosmetics);
    EXPECT_TRUE(ErrorMentions("levelsToUnlockGifts needs at least one entry"));
    EXPECT_EQ(gifts().levelsToUnlockGift(), 1);
    ASSERT_TRUE(gifts().RefreshGiftAvailable());
    bool unlocked = false;
    EXPECT_FLOAT_EQ(gifts().IncreaseProgress(unlocked), 1);
    EXPECT_TRUE(unlocked);
  }
}

}  // namespace
