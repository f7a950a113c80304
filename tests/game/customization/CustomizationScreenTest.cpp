/*
 * Drives the customisation screen as a player would: open a tab, tap slots, buy with coins or ask
 * for a video, then leave. Seeded store values decide what is owned when the scene is built, the
 * screen's calls change that through the manager, and the checks compare slots, buttons, previews,
 * stored values and logged events. Videos end only when a test says how, which lets it look at the
 * screen while one is pending. Skins picked here reach the room's own models when the screen
 * closes, so checks of the room come after Close.
 */
#include "game/customization/CustomizationScreen.h"

#include <map>

#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"
#include "game/customization/SkinNames.h"
#include "game/flow/StoredKeys.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/UiScreens.h"
#include "tests/game/support/CosmeticsSceneFixture.h"
#include "tests/support/KeptTexture.h"

namespace {

using Engine::LogLevel;

// Restart leaves the rebuilt screen closed while Open also shows a tab. The remaining helpers
// mostly turn sprites, models and clips into names, with "none" for a missing one, so a failed
// check prints something readable.
class CustomizationScreenTest : public CosmeticsSceneFixture {
 protected:
  using Ints = std::vector<int>;

  // Builds the scene from what the store holds and lets the saved skins load.
  void Open(int tab) {
    // Open does not clear the scene, so a test that opens more than once has to do that first. The
    // saved skins are settled before the menu shows, and the 30 frames of a 60th of a second then
    // give it half a second to come in.
    Build();
    Settle();
    screen->ShowScreen(tab);
    Step(1.0f / 60, 30);  // the menu and the tab have come in
  }
  void Restart() {
    scene().Clear();
    Build();
    Settle();
  }
  void Close() {
    // Leaves by showing another menu, so the closing work has to start from the change of menu and
    // not from a call on the screen. Settle then gives the room's new skins time to load.
    UiScreens::Instance()->ShowMenu(game().homeScreenMENU.get());
    Settle();
  }
  void SetCoins(float units) { coins().SetConsumableUnits("coins", units, true); }
  float Coins() { return coins().GetConsumableUnits("coins"); }

  static std::string Name(const Engine::Sprite* sprite) { return sprite ? sprite->name : "none"; }
  std::string Background(const Engine::Ref<CustomizationSlot>& slot) { return Name(slot->Background()); }
  std::string Foreground(const Engine::Ref<CustomizationSlot>& slot) { return Name(slot->Foreground()); }
  static std::string Model(const Engine::GameObject* model) {
    if (!model) return "none";
    std::string name = model->name;
    // A name without a bracket comes back whole: find then returns npos, and substr stops at the
    // end of the string.
    return name.substr(0, name.find('('));  // without the copy suffix
  }
  std::string Playing() const {
    return penPreviewAnimator->currentClip() ? penPreviewAnimator->currentClip()->clipName : "none";
  }
  int Count(const std::string& event) const {
    int count = 0;
    for (const std::string& name : kit.EventNames()) count += name == event;
    return count;
  }
  bool Interactable(const Engine::Ref<Engine::Button>& button) const { return button->interactable; }
};

// The coins at the start, whether one normal pen can be bought with them, and the coins that must
// be left.
struct CoinsCase {
  float coins;
  bool buys;
  float left;
};

TEST_F(CustomizationScreenTest, APenCostsItsPriceAndAPennyLessBuysNothing) {
  // The price is 200: 199 buys nothing and stays whole, 200 goes down to exactly 0, and 450 leaves
  // 250, enough to keep the coin button on after the purchase.
  const CoinsCase cases[] = {{199, false, 199}, {200, true, 0}, {450, true, 250}};
  for (const CoinsCase& c : cases) {
    SCOPED_TRACE(c.coins);
    // The pen bought in the case before is still in the store, so coins, ownership and choice are
    // all set back. The scene is cleared after that and Open reads these values.
    store().SetFloat("CONSUMABLE_coins_UNITS", c.coins);
    store().SetString(StoredKeys::AvailablePenSkins, "0");
    store().SetInt(StoredKeys::SelectedPenSkin, 0);
    scene().Clear();
    kit.events.clear();
    Open(CustomizationScreen::kPensTab);
    EXPECT_EQ(Interactable(screen->unlockPenWithCoinsBTN), c.buys);
    EXPECT_TRUE(Interactable(screen->unlockPenWithVideoBTN));
    // Called directly, even in the case where the button is off. The method itself has to refuse
    // for lack of coins and cannot lean on the button to keep the call away.
    screen->UnlockRandomPenByCoins();
    EXPECT_FLOAT_EQ(Coins(), c.left);
    const Ints owned = customization().GetAvailablePenSkins(0);
    ASSERT_EQ(owned.size(), c.buys ? 2u : 1u);
    EXPECT_EQ(Count("unlocked_normal_pen_currency"), c.buys ? 1 : 0);
    if (!c.buys) continue;
    // Which pen comes is random, but a new one goes to the end of the owned list. The last entry
    // therefore names the slot, the picture and the preview model to check.
    const int bought = owned.back();
    EXPECT_EQ(customization().GetSelectedPenSkinIndex(), bought) << "the new pen is the one in use";
    EXPECT_EQ(Background(screen->penSlots[bought]), "SlotSelected");
    EXPECT_EQ(Foreground(screen->penSlots[bought]), SkinNames::Pen(bought, 0));
    EXPECT_EQ(Background(screen->penSlots[0]), "SlotUnlocked");
    EXPECT_EQ(Model(screen->SpawnedPen()), SkinNames::Pen(bought, 0));
    EXPECT_EQ(Interactable(screen->unlockPenWithCoinsBTN), c.left >= 200);
  }
}

TEST_F(CustomizationScreenTest, RandomPensComeFromTheLockedOnesOnly) {
  store().SetString(StoredKeys::AvailablePenSkins, "0,2,4,6");
  // 800 coins pay for exactly four pens, as many as are missing. A draw that returned an owned pen
  // would use up one of the four purchases and leave a gap in the final list. The list is sorted
  // first because the order of the draws is random.
  store().SetFloat("CONSUMABLE_coins_UNITS", 800);
  Open(CustomizationScreen::kPensTab);
  for (int i = 0; i < 4; ++i) screen->UnlockRandomPenByCoins();
  Ints owned = customization().GetAvailablePenSkins(0);
  std::sort(owned.begin(), owned.end());
  EXPECT_EQ(owned, (Ints{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FLOAT_EQ(Coins(), 0);
}

TEST_F(CustomizationScreenTest, WithEveryNormalPenOwnedBothNormalButtonsAreOffAndNothingIsSpent) {
  store().SetString(StoredKeys::AvailablePenSkins, "0,1,2,3,4,5,6,7");
  // With 1000 coins the price is no obstacle, so the buttons are off only because no normal pen is
  // left. The direct call must then keep the coins, since there is nothing to give for them.
  store().SetFloat("CONSUMABLE_coins_UNITS", 1000);
  Open(CustomizationScreen::kPensTab);
  EXPECT_FALSE(Interactable(screen->unlockPenWithCoinsBTN));
  EXPECT_FALSE(Interactable(screen->unlockPenWithVideoBTN));
  EXPECT_TRUE(Interactable(screen->unlockPremiumPenWithCoinsBTN)) << "the premium pens are another matter";
  screen->UnlockRandomPenByCoins();
  EXPECT_FLOAT_EQ(Coins(), 1000);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Foreground(screen->penSlots[i]), SkinNames::Pen(i, 0));
  EXPECT_TRUE(kit.EventNames().empty() || Count("unlocked_normal_pen_currency") == 0);
}

TEST_F(CustomizationScreenTest, LockedPensShowTheirLockedPictureOnTheLockedBackground) {
  // Only premium pen 5 is owned and 0 is not, so the first slot must not count as owned merely by
  // being first. It shows its locked picture.
  store().SetString(StoredKeys::AvailablePremiumPenSkins, "5");
  Open(CustomizationScreen::kPremiumPensTab);
  EXPECT_EQ(Background(screen->premiumPenSlots[5]), "SlotUnlocked");
  EXPECT_EQ(Foreground(screen->premiumPenSlots[5]), "Pen_Premium_5");
  EXPECT_EQ(Background(screen->premiumPenSlots[0]), "SlotPenLocked");
  EXPECT_EQ(Foreground(screen->premiumPenSlots[0]), "Locked_Pen_Premium_0");
  // The premium tab is the one open, yet the normal slots are filled in as well: showing the
  // screen prepares the pens of both types.
  EXPECT_EQ(Background(screen->penSlots[0]), "SlotSelected") << "normal pen 0 is the one in use";
  EXPECT_EQ(Foreground(screen->penSlots[1]), "Locked_Pen_1");
}

// One video, a restart, and a second video unlock one premium pen; the label and the hint follow.
TEST_F(CustomizationScreenTest, APremiumPenTakesTwoVideosCountedAcrossARestart) {
  Open(CustomizationScreen::kPremiumPensTab);
  EXPECT_EQ(screen->premiumPenWatchedVideosTXT->text, "0 / 2");
  EXPECT_FALSE(screen->watchMoreVideoGuideUIE->IsVisible());
  // The first of two videos. The button goes off for as long as it runs and comes back when it
  // ends, and the count is stored at once while no pen is given yet.
  screen->UnlockRandomPremiumPenByVideo();
  EXPECT_FALSE(Interactable(screen->unlockPremiumPenWithVideoBTN)) << "off while the video shows";
  EndVideo(VideoEnd::Rewarded);
  EXPECT_EQ(screen->premiumPenWatchedVideosTXT->text, "1 / 2");
  EXPECT_TRUE(screen->watchMoreVideoGuideUIE->IsVisible());
  EXPECT_EQ(store().GetInt(StoredKeys::PremiumPenVideosWatched, 0), 1);
  EXPECT_EQ(customization().GetAvailablePenSkins(1), Ints{});
  EXPECT_TRUE(Interactable(screen->unlockPremiumPenWithVideoBTN)) << "back once the video closed";
  EXPECT_EQ(kit.rewardedLevels.back(), -1);

  // The label and the hint are read before the screen is shown again, so both must be set from the
  // stored count as the scene is built.
  Restart();
  EXPECT_EQ(screen->premiumPenWatchedVideosTXT->text, "1 / 2");
  EXPECT_TRUE(screen->watchMoreVideoGuideUIE->IsVisible()) << "the hint follows the count";
  // Drops the events of the first video. The list compared at the end then holds just the second
  // one's, in order: first the video watched, then the pen unlocked.
  kit.events.clear();
  screen->ShowScreen(CustomizationScreen::kPremiumPensTab);
  screen->UnlockRandomPremiumPenByVideo();
  EXPECT_FALSE(screen->watchMoreVideoGuideUIE->IsVisible()) << "the hint goes as the video is asked for";
  EndVideo(VideoEnd::Rewarded);
  const Ints owned = customization().GetAvailablePenSkins(1);
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(customization().GetSelectedPenSkinType(), 1);
  EXPECT_EQ(customization().GetSelectedPenSkinIndex(), owned[0]);
  EXPECT_EQ(Model(screen->SpawnedPen()), SkinNames::Pen(owned[0], 1));
  EXPECT_EQ(screen->premiumPenWatchedVideosTXT->text, "0 / 2");
  // With -1 as the default, 0 here means the count was really written back. A count left at 2
  // would carry over to the next pen.
  EXPECT_EQ(store().GetInt(StoredKeys::PremiumPenVideosWatched, -1), 0);
  EXPECT_FALSE(screen->watchMoreVideoGuideUIE->IsVisible());
  EXPECT_EQ(kit.EventNames(),
            (std::vector<std::string>{"watched_premium_pen_rewarded_2", "unlocked_premium_pen_rewarded"}));
}

TEST_F(CustomizationScreenTest, AFailedVideoGivesItsButtonBackAndAClosedOneUnlocksNothing) {
  Open(CustomizationScreen::kPensTab);
  // The button is off from the request on and has to come back after a failure, or the player
  // could not try again.
  screen->UnlockRandomPenByVideo();
  EXPECT_FALSE(Interactable(screen->unlockPenWithVideoBTN));
  EndVideo(VideoEnd::Failed);
  EXPECT_TRUE(Interactable(screen->unlockPenWithVideoBTN));
  // Premium videos are asked for while the normal tab is open, so the call does not depend on the
  // tab shown. A video closed early gives the button back but does not move the count from 0 / 2.
  screen->UnlockRandomPremiumPenByVideo();
  EndVideo(VideoEnd::Closed);
  EXPECT_TRUE(Interactable(screen->unlockPremiumPenWithVideoBTN));
  EXPECT_EQ(screen->premiumPenWatchedVideosTXT->text, "0 / 2");
  EXPECT_EQ(customization().GetAvailablePenSkins(0), Ints{0});
  screen->UnlockRandomPenByVideo();
  EndVideo(VideoEnd::Rewarded);
  EXPECT_EQ(customization().GetAvailablePenSkins(0).size(), 2u);
  EXPECT_EQ(Count("unlocked_normal_pen_rewarded"), 1);
}

TEST_F(CustomizationScreenTest, TheSelectedPenIsIgnoredButTheSameIndexOfTheOtherTypeSelects) {
  // Index 3 is owned in both types on purpose. A check for "already selected" that compared only
  // the index would take premium pen 3 for the normal pen 3 in use and ignore the tap.
  store().SetString(StoredKeys::AvailablePenSkins, "0,3");
  store().SetString(StoredKeys::AvailablePremiumPenSkins, "3");
  Open(CustomizationScreen::kPensTab);
  screen->SelectNormalPenSlot(3);
  EXPECT_EQ(customization().GetSelectedPenSkinIndex(), 3);
  // Kept to compare with after the second tap. The same object means that the preview was not
  // taken away and built again.
  Engine::Ref<Engine::GameObject> preview(screen->SpawnedPen());
  EXPECT_EQ(Model(preview.get()), "Pen_3");
  EXPECT_EQ(Playing(), "Spawn");
  screen->SelectNormalPenSlot(3);
  EXPECT_EQ(screen->SpawnedPen(), preview.get()) << "the pen in use: nothing happens";
  screen->SelectNormalPenSlot(5);
  EXPECT_EQ(customization().GetSelectedPenSkinIndex(), 3) << "a locked pen cannot be picked";
  screen->OpenTab(CustomizationScreen::kPremiumPensTab);
  screen->SelectPremiumPenSlot(3);
  EXPECT_EQ(customization().GetSelectedPenSkinType(), 1);
  EXPECT_EQ(customization().GetSelectedPenSkinIndex(), 3);
  EXPECT_EQ(Model(screen->SpawnedPen()), "Pen_Premium_3");
  EXPECT_EQ(Background(screen->penSlots[3]), "SlotUnlocked");
  EXPECT_EQ(Background(screen->premiumPenSlots[3]), "SlotSelected");
  EXPECT_EQ(store().GetInt(StoredKeys::SelectedPenSkinType, 0), 1);
  // The choice is already stored as premium 3, but the room still shows the pen from the start.
  // The change to the room's model waits for Close.
  EXPECT_EQ(Wearing(*pen), "Pen_0") << "the room's pen changes when the screen closes";
  Close();
  EXPECT_EQ(Wearing(*pen), "Pen_Premium_3");
}

TEST_F(CustomizationScreenTest, PetSlotsShowWhatTheGiftsRevealedAndUnrevealedOnesIgnoreTaps) {
  // Three states side by side: pet 4 is revealed and owned, pet 2 is revealed only and so shows
  // its picture with a video tag, and pet 3 is neither and shows no picture.
  store().SetString(StoredKeys::VisiblePets, "0,2,4");
  store().SetString(StoredKeys::AvailablePets, "0,4");
  Open(CustomizationScreen::kPetsTab);
  EXPECT_EQ(Foreground(screen->petSlots[2]), "Pet_2");
  EXPECT_TRUE(screen->petSlots[2]->IsVideoTagVisible());
  EXPECT_EQ(Foreground(screen->petSlots[4]), "Pet_4");
  EXPECT_FALSE(screen->petSlots[4]->IsVideoTagVisible());
  EXPECT_EQ(Background(screen->petSlots[3]), "SlotPetLocked");
  EXPECT_EQ(Foreground(screen->petSlots[3]), "none");
  EXPECT_EQ(Background(screen->petSlots[0]), "SlotSelected") << "no pet is the pick";

  screen->SelectPetSlot(3);
  EXPECT_EQ(kit.rewardedRequest, nullptr) << "an unrevealed pet asks for nothing";
  EXPECT_EQ(customization().GetSelectedPet(), 0);

  screen->SelectPetSlot(4);
  EXPECT_EQ(customization().GetSelectedPet(), 4);
  EXPECT_EQ(Model(screen->SpawnedPet()), "Pet_4");
  // Pet 2 is not owned yet, so this tap asks for a video. The reward then adds it to the end of
  // the list, giving 0, 4, 2, selects it and sets pet 4 back to an ordinary unlocked slot.
  screen->SelectPetSlot(2);
  EndVideo(VideoEnd::Rewarded);
  EXPECT_EQ(customization().GetAvailablePets(), (Ints{0, 4, 2}));
  EXPECT_EQ(customization().GetSelectedPet(), 2);
  EXPECT_FALSE(screen->petSlots[2]->IsVideoTagVisible());
  EXPECT_EQ(Background(screen->petSlots[4]), "SlotUnlocked");
  EXPECT_EQ(Model(screen->SpawnedPet()), "Pet_2");
  ASSERT_FALSE(kit.events.empty());
  EXPECT_EQ(kit.events.back()["event"], "unlocked_pet_rewarded");
  EXPECT_EQ(kit.events.back()["params"]["pet"], 2);

  // Slot 0 stands for having no pet. It is owned from the start, so the tap needs no video, and it
  // empties the preview instead of loading a model.
  screen->SelectPetSlot(0);
  EXPECT_EQ(screen->SpawnedPet(), nullptr) << "no pet: the preview is empty";
  Close();
  EXPECT_EQ(Wearing(*pet), "none");
}

struct ObjectChanges {
  const char* name;
  std::vector<std::pair<int, int>> picks;  // object, skin
  std::vector<int> reskins;                // per object, how often its skinner put a skin on
  std::vector<std::string> wearing;
};

TEST_F(CustomizationScreenTest, ClosingReskinsExactlyTheObjectsThatChangedOnceEach) {
  // The second case changes object 0 twice, to skin 1 and then to 2, but expects one reskin and
  // Lamp_Skin_2: only the last choice is put on. The last case makes sure that closing without a
  // pick touches no object.
  const ObjectChanges cases[] = {
      {"one object", {{0, 1}}, {1, 0}, {"Lamp_Skin_1", "Bed_Skin_0"}},
      {"two objects, one twice", {{0, 1}, {1, 2}, {0, 2}}, {1, 1}, {"Lamp_Skin_2", "Bed_Skin_2"}},
      {"nothing", {}, {0, 0}, {"Lamp_Skin_0", "Bed_Skin_0"}},
  };
  for (const ObjectChanges& c : cases) {
    SCOPED_TRACE(c.name);
    // Chapter 1 opens both rooms and the lists own all three skins, so each pick is taken at once
    // and no video has to be ended in between.
    store().SetInt(StoredKeys::CurChapterIndex, 1);
    for (int object = 0; object < 2; ++object) {
      store().SetString(StoredKeys::AvailableObjectSkins(object), "0,1,2");
      store().SetInt(StoredKeys::SelectedObjectSkin(object), 0);
    }
    scene().Clear();
    Open(CustomizationScreen::kObjectsTab);
    std::vector<int> reskins(2, 0);
    // The listeners are added after Open has settled the scene, so the skins put on at the start
    // are not counted.
    for (int object = 0; object < 2; ++object)
      objects[object]->OnSkinChanged.AddListener([&reskins, object] { ++reskins[object]; });
    for (const auto& [object, skin] : c.picks) {
      screen->SelectObjectSlot(object);
      screen->AttemptToSelectObjectSkin(skin);
    }
    // Frames pass with the screen still open, so a change that was only slow to arrive would show
    // in the counts now and not be mistaken for one made by closing.
    Settle();
    EXPECT_EQ(reskins, (std::vector<int>{0, 0})) << "nothing changes in the room while the screen is open";
    Close();
    EXPECT_EQ(reskins, c.reskins);
    EXPECT_EQ(Wearing(*objects[0]), c.wearing[0]);
    EXPECT_EQ(Wearing(*objects[1]), c.wearing[1]);
  }
}

TEST_F(CustomizationScreenTest, TheObjectsTabShowsTheSkinsOfTheOpenedRoomsAndOffersTheRestForVideos) {
  Open(CustomizationScreen::kObjectsTab);
  EXPECT_TRUE(screen->objectSkinsUIEG->IsVisible());
  EXPECT_EQ(Background(screen->objectsSlots[0]), "SlotSelected");
  EXPECT_EQ(Foreground(screen->objectsSlots[0]), "Lamp_Skin_0");
  EXPECT_EQ(Background(screen->objectsSlots[1]), "ObjectLocked") << "the second room is still locked";
  EXPECT_EQ(Foreground(screen->objectsSlots[1]), "none");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Name(screen->objectSkinIMGs[k]->sprite.get()), SkinNames::ObjectSkin("Lamp", k));
    EXPECT_EQ(screen->objectSkinVideoTags[k]->activeSelf(), k != 0) << k;
    EXPECT_EQ(Name(screen->objectSkinBGIMGs[k]->sprite.get()), k == 0 ? "SelectedBG" : "NormalBG") << k;
  }
  // Object 1's room is locked, so this tap must not move the selection. The skin asked for next
  // therefore still belongs to object 0.
  screen->SelectObjectSlot(1);
  EXPECT_EQ(Background(screen->objectsSlots[1]), "ObjectLocked") << "a locked object ignores taps";

  screen->AttemptToSelectObjectSkin(2);
  EXPECT_EQ(customization().GetObjectSelectedSkin(0), 0) << "not before the video rewards";
  // The single reward does four things that are checked below: skin 2 becomes owned and selected,
  // its video tag goes, and the object's slot takes the new picture.
  EndVideo(VideoEnd::Rewarded);
  EXPECT_EQ(customization().GetAvailableObjectSkins(0), (Ints{0, 2}));
  EXPECT_EQ(customization().GetObjectSelectedSkin(0), 2);
  EXPECT_FALSE(screen->objectSkinVideoTags[2]->activeSelf());
  EXPECT_EQ(Foreground(screen->objectsSlots[0]), "Lamp_Skin_2");
  EXPECT_EQ(Name(screen->objectSkinBGIMGs[2]->sprite.get()), "SelectedBG");
  ASSERT_FALSE(kit.events.empty());
  EXPECT_EQ(kit.events.back()["event"], "unlocked_object_skin_rewarded");
  EXPECT_EQ(kit.events.back()["params"]["object-skin"], "0-2");
  Close();
  EXPECT_EQ(Wearing(*objects[0]), "Lamp_Skin_2");
}

// Each tab brings its own preview and puts the last one's away; closing puts everything away.
TEST_F(CustomizationScreenTest, TabsSwitchTheirPreviewsAndClearTheirMarkers) {
  store().SetInt(StoredKeys::SelectedPet, 3);
  store().SetString(StoredKeys::AvailablePets, "0,3");
  store().SetString(StoredKeys::VisiblePets, "0,3");
  // Two markers are lit beforehand. Each must go out when its own tab opens, and after the second
  // the entrance marker has nothing left to hold it on.
  store().SetInt(StoredKeys::HighlightedPetsTab, 1);
  store().SetInt(StoredKeys::HighlightedObjectsTab, 1);
  Open(CustomizationScreen::kPensTab);
  EXPECT_TRUE(previewCamera->activeSelf());
  EXPECT_TRUE(screen->pen3DDispaly->activeSelf());
  EXPECT_EQ(Model(screen->SpawnedPen()), "Pen_0");
  EXPECT_EQ(Playing(), "Spawn");
  EXPECT_TRUE(screen->tabs[0]->IsVisible());
  EXPECT_TRUE(customization().IsObjectsTabHighlighted());

  // Leaving the pens tab removes the spawned pen as well as hiding its display, so no preview
  // model stays in the scene behind another tab.
  screen->OpenTab(CustomizationScreen::kObjectsTab);
  EXPECT_FALSE(screen->pen3DDispaly->activeSelf());
  EXPECT_EQ(screen->SpawnedPen(), nullptr);
  EXPECT_TRUE(screen->objectSkinsUIEG->IsVisible());
  EXPECT_FALSE(screen->tabs[0]->IsVisible());
  EXPECT_TRUE(screen->tabs[2]->IsVisible());
  EXPECT_FALSE(customization().IsObjectsTabHighlighted());

  screen->OpenTab(CustomizationScreen::kPetsTab);
  EXPECT_FALSE(screen->objectSkinsUIEG->IsVisible());
  EXPECT_TRUE(screen->pet3DDispaly->activeSelf());
  EXPECT_EQ(Model(screen->SpawnedPet()), "Pet_3");
  EXPECT_FALSE(customization().IsPetsTabHighlighted());
  EXPECT_TRUE(entrance->activeSelf() == false) << "no tab marker left, so no entrance marker";

  screen->OpenTab(CustomizationScreen::kPremiumPensTab);
  EXPECT_FALSE(screen->pet3DDispaly->activeSelf());
  EXPECT_EQ(screen->SpawnedPet(), nullptr);
  // The premium tab previews the pen in use, which is the normal Pen_0 here, since no premium pen
  // has been chosen.
  EXPECT_EQ(Model(screen->SpawnedPen()), "Pen_0");

  Close();
  EXPECT_FALSE(previewCamera->activeSelf());
  EXPECT_FALSE(screen->pen3DDispaly->activeSelf());
  EXPECT_EQ(screen->LastOpenedTab(), -1);
  // Asks for the same tab that was open before the close. If the screen still remembered that tab,
  // it could pass for open already and its preview would stay hidden, which is why the last tab
  // has to read -1.
  screen->ShowScreen(CustomizationScreen::kPremiumPensTab);
  EXPECT_TRUE(screen->pen3DDispaly->activeSelf()) << "after a close any tab sets its preview up again";
}

TEST_F(CustomizationScreenTest, BadTabsAndSkinsAreRefusedLoudly) {
  Open(CustomizationScreen::kPensTab);
  // A tab that does not exist leaves the last good one, 0, in place, so the screen is not left
  // without a tab.
  screen->OpenTab(7);
  EXPECT_EQ(screen->LastOpenedTab(), 0);
  EXPECT_TRUE(ErrorMentions("OpenTab got tab 7"));
  screen->OpenTab(CustomizationScreen::kObjectsTab);
  // Skins run from 0 to 2, so 3 is the first past the end. It must be refused before a video is
  // asked for, or the player would watch one for nothing.
  screen->AttemptToSelectObjectSkin(3);
  EXPECT_EQ(kit.rewardedRequest, nullptr);
  EXPECT_TRUE(ErrorMentions("got skin 3"));
}

TEST_F(CustomizationScreenTest, TheAdminUnlockOwnsEverythingOfTheOpenedRooms) {
  // The screen is built but not shown when everything is unlocked. The buttons must follow even
  // so, and the pet slots must be right when the screen is shown for the first time.
  Build();
  Settle();
  screen->AdminUnlockAllCustomizations();
  EXPECT_EQ(customization().GetAvailablePenSkins(0).size(), 8u);
  EXPECT_EQ(customization().GetAvailablePenSkins(1).size(), 8u);
  // Nine counts pet 0, which stands for no pet, along with pets 1 to 8. The slot loop below starts
  // at 1 because pet 0 has no model of its own.
  EXPECT_EQ(customization().GetAvailablePets().size(), 9u);
  EXPECT_EQ(customization().GetVisiblePets().size(), 9u);
  EXPECT_EQ(customization().GetAvailableObjectSkins(0), (Ints{0, 1, 2}));
  EXPECT_EQ(customization().GetAvailableObjectSkins(1), Ints{0}) << "the locked room's object stays as it is";
  EXPECT_FALSE(Interactable(screen->unlockPenWithCoinsBTN));
  EXPECT_FALSE(Interactable(screen->unlockPremiumPenWithVideoBTN));
  screen->ShowScreen(CustomizationScreen::kPetsTab);
  for (int i = 1; i < 9; ++i) {
    EXPECT_EQ(Foreground(screen->petSlots[i]), SkinNames::Pet(i));
    EXPECT_FALSE(screen->petSlots[i]->IsVideoTagVisible());
  }
}

// The skin icons take no memory while the screen is away: read as it shows, let go once it has gone.
TEST_F(CustomizationScreenTest, TheSkinIconsAreReadAsTheScreenShowsAndLetGoOnceItHasGone) {
  store().SetString(StoredKeys::AvailablePenSkins, "0");
  store().SetInt(StoredKeys::SelectedPenSkin, 0);
  // Asks the assets whether they still keep a texture by that name. An empty slot alone would not
  // prove that the memory was let go.
  const auto cached = [this](const std::string& name) {
    return Engine::Testing::TextureKept(assets(), name);
  };
  Build();
  Settle();
  EXPECT_FALSE(cached(SkinNames::Pen(0, 0))) << "nothing read before the screen shows";
  EXPECT_EQ(Foreground(screen->penSlots[0]), "none");
  // The second round shows that icons once let go are read again, and that they are let go again
  // after the second close.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    screen->ShowScreen(CustomizationScreen::kPensTab);
    // No frame has run since ShowScreen, so the pictures must be in place when it returns. Reading
    // them later would let the menu come in with empty slots.
    EXPECT_EQ(Foreground(screen->penSlots[0]), SkinNames::Pen(0, 0)) << "there as the menu comes in";
    EXPECT_EQ(Foreground(screen->penSlots[1]), "Locked_" + SkinNames::Pen(1, 0));
    EXPECT_EQ(Foreground(screen->petSlots[1]), "none") << "an unrevealed pet shows no picture";
    EXPECT_EQ(Foreground(screen->objectsSlots[0]), icons[0][0]);
    Step(1.0f / 60, 30);
    Close();
    // Close has already settled the scene, yet the icon must still be there, because dropping it
    // at the start of the fade would blank the slots in view. The next 30 frames let the fade end,
    // and only then are the slots and the textures expected to be empty.
    EXPECT_EQ(Foreground(screen->penSlots[0]), SkinNames::Pen(0, 0)) << "still there while the menu fades";
    Step(1.0f / 60, 30);
    for (const auto* slots : {&screen->penSlots, &screen->premiumPenSlots, &screen->objectsSlots})
      for (const auto& slot : *slots) EXPECT_EQ(Foreground(slot), "none");
    for (const std::string& name : {SkinNames::Pen(0, 0), "Locked_" + SkinNames::Pen(1, 0), icons[0][0]})
      EXPECT_FALSE(cached(name)) << name;
  }
}

}  // namespace
