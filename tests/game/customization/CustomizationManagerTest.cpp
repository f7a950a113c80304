/*
 * Exercises how owned pens, pets and room-object skins are read from the store, shown in the room,
 * changed and written back. A test that needs a saved state writes it before the scene is built,
 * then drives the manager directly and checks its getters, the stored keys, the tab markers or
 * what the room's models wear. The store outlives a cleared scene, so building again on the same
 * store stands in for a restart of the game. Checks of a newly worn skin come after Settle, while
 * getters, keys and markers are read straight after the call.
 */
#include "game/customization/CustomizationManager.h"

#include <functional>

#include "game/flow/StoredKeys.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/UiScreens.h"
#include "tests/game/support/CosmeticsSceneFixture.h"
#include "tests/support/ScopedListener.h"

namespace {

using Engine::LogLevel;

// Adds short readers for markers, slot backgrounds and video tags to the shared scene. The
// overloaded Restart is the one helper that changes anything.
class CustomizationManagerTest : public CosmeticsSceneFixture {
 protected:
  using Ints = std::vector<int>;
  bool Active(const Engine::GameObject* object) const { return object->activeSelf(); }
  // Builds the scene again from what the store holds now, as a restart does.
  void Restart() { Restart(Cosmetics()); }
  // The scene is cleared before the new one is built, so the old manager cannot answer for the new
  // one. Whatever the manager kept only in memory is gone afterwards, and a value that is still
  // right must have come from the store.
  void Restart(const Cosmetics& cosmetics) {
    scene().Clear();
    Build(cosmetics);
    Settle();
  }
  const std::shared_ptr<Engine::Sprite>& Background(int k) {
    return customization().objectSkinBGIMGs[k]->sprite;
  }
  bool VideoTag(int k) { return customization().objectSkinVideoTags[k]->activeSelf(); }
};

// An empty store has to give usable defaults without being filled with them. Normal pens, pets and
// object skins start with entry 0 owned, but the premium list starts empty, so a premium pen 0 is
// not handed out by default.
TEST_F(CustomizationManagerTest, AFreshInstallHasTheCosmeticDefaultsAndWritesNothing) {
  Build();
  Settle();
  EXPECT_EQ(customization().GetSelectedPenSkinIndex(), 0);
  EXPECT_EQ(customization().GetSelectedPenSkinType(), 0);
  EXPECT_EQ(customization().GetAvailablePenSkins(0), Ints{0});
  EXPECT_EQ(customization().GetAvailablePenSkins(1), Ints{}) << "no premium pen, not a list holding 0";
  EXPECT_EQ(customization().GetSelectedPet(), 0);
  EXPECT_EQ(customization().GetAvailablePets(), Ints{0});
  EXPECT_EQ(customization().GetVisiblePets(), Ints{0});
  for (int object = 0; object < 2; ++object) {
    EXPECT_EQ(customization().GetAvailableObjectSkins(object), Ints{0});
    EXPECT_EQ(customization().GetObjectSelectedSkin(object), 0);
  }
  EXPECT_EQ(Wearing(*pen), "Pen_0");
  EXPECT_EQ(Wearing(*pet), "none") << "pet 0 is no pet";
  EXPECT_EQ(Wearing(*objects[0]), "Lamp_Skin_0");
  EXPECT_EQ(Wearing(*objects[1]), "none") << "the second room is still locked";
  for (const Engine::GameObject* marker : tabMarkers) EXPECT_FALSE(Active(marker));
  EXPECT_FALSE(Active(entrance));
  // These reads come after the getters and the settled scene, so a getter or a load that wrote its
  // default back would show up as a key here.
  for (const std::string& key :
       {StoredKeys::AvailablePenSkins, StoredKeys::AvailablePremiumPenSkins, StoredKeys::SelectedPenSkin,
        StoredKeys::AvailablePets, StoredKeys::VisiblePets, StoredKeys::SelectedObjectSkin(0),
        StoredKeys::HighlightedPenTab})
    EXPECT_FALSE(store().HasKey(key)) << key;
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// Whichever of the two wakes first, the customisation reads the chapter that GameManager loaded.
TEST_F(CustomizationManagerTest, ItLoadsAfterTheGameControllerWhateverTheSceneOrder) {
  for (const bool customizationFirst : {true, false}) {
    SCOPED_TRACE(customizationFirst ? "customisation first" : "game controller first");
    // Chapter index 1 opens the second room. Without it object 1 would wear nothing, as in the
    // fresh install, and the saved Bed skin 2 could not tell whether the chapter was known when
    // the skins were loaded.
    store().SetInt(StoredKeys::CurChapterIndex, 1);
    store().SetInt(StoredKeys::SelectedObjectSkin(1), 2);
    Cosmetics cosmetics;
    cosmetics.customizationFirst = customizationFirst;
    scene().Clear();
    Build(cosmetics);
    // Checked before Settle runs any frame, so a load put off to a later update fails here even if
    // the models end up right.
    EXPECT_TRUE(customization().IsLoaded()) << "loaded on creation, before the first frame";
    Settle();
    EXPECT_EQ(Wearing(*objects[0]), "Lamp_Skin_0");
    EXPECT_EQ(Wearing(*objects[1]), "Bed_Skin_2");
  }
}

// One saved pen and pet with the models expected for them. Pen and pet are judged separately: a
// bad pen does not cost the player a good pet.
struct SavedChoice {
  const char* name;
  int type, index, pet;
  const char* pen;
  const char* petModel;
  bool logged;  // an error names the bad value
};

// A saved choice shows; a corrupt one falls back to pen 0 or no pet, loudly, and stays in the store.
TEST_F(CustomizationManagerTest, SavedChoicesShowAndCorruptOnesFallBack) {
  // The limits are pens 0 to 7 of each type and pets 0 to 8, so index 8 and pet 9 are each one
  // past the end. A bad premium index falls back to the normal Pen_0, not to a premium pen. In the
  // last case type 2 is refused while pet 1 still shows.
  const SavedChoice cases[] = {
      {"premium", 1, 7, 8, "Pen_Premium_7", "Pet_8", false}, {"normal", 0, 4, 0, "Pen_4", "none", false},
      {"index too high", 0, 8, 9, "Pen_0", "none", true},    {"negative", 1, -1, -2, "Pen_0", "none", true},
      {"unknown type", 2, 0, 1, "Pen_0", "Pet_1", true},
  };
  for (const SavedChoice& saved : cases) {
    SCOPED_TRACE(saved.name);
    // The log may already hold errors from earlier cases, so each case compares against its own
    // starting count rather than asking whether the log is empty.
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    store().SetInt(StoredKeys::SelectedPenSkinType, saved.type);
    store().SetInt(StoredKeys::SelectedPenSkin, saved.index);
    store().SetInt(StoredKeys::SelectedPet, saved.pet);
    Restart();
    EXPECT_EQ(Wearing(*pen), saved.pen);
    EXPECT_EQ(Wearing(*pet), saved.petModel);
    EXPECT_EQ(LogLines(LogLevel::Error).size() > errorsBefore, saved.logged);
    EXPECT_EQ(store().GetInt(StoredKeys::SelectedPenSkin, 0), saved.index) << "the save is left as it was";
  }
}

TEST_F(CustomizationManagerTest, ACorruptListKeepsItsGoodEntriesAndSaysSo) {
  // Split at the commas this gives 0, x, 3 and an empty part after the last comma. The x and the
  // empty part are the two counted in the warning, and 0 and 3 stay in their order.
  store().SetString(StoredKeys::AvailablePenSkins, "0,x,3,");
  store().SetString(StoredKeys::AvailablePremiumPenSkins, "");
  Build();
  EXPECT_EQ(customization().GetAvailablePenSkins(0), (Ints{0, 3}));
  EXPECT_EQ(customization().GetAvailablePenSkins(1), Ints{});
  EXPECT_TRUE(Mentions(LogLevel::Warning, "AVAILABLE_PEN_SKINS \"0,x,3,\" has 2 parts"));
}

// A choice saved as text or as a float is still the player's choice; a list saved as a number reads
// as its default. Each is a warning naming its key, and the start writes nothing over it.
TEST_F(CustomizationManagerTest, SavedChoicesOfTheWrongTypeAreNamedAndKept) {
  // Three mismatches at once: an index held as text, a pet held as a float and a list held as an
  // integer. The first two still yield 4 and 2, but the integer 3 is not taken as a list with one
  // entry; the pets read as the default 0.
  store().SetString(StoredKeys::SelectedPenSkin, "4");
  store().SetFloat(StoredKeys::SelectedPet, 2);
  store().SetInt(StoredKeys::AvailablePets, 3);
  Restart();
  EXPECT_EQ(Wearing(*pen), "Pen_4");
  EXPECT_EQ(Wearing(*pet), "Pet_2");
  EXPECT_EQ(customization().GetAvailablePets(), Ints{0});
  for (const std::string& key :
       {StoredKeys::SelectedPenSkin, StoredKeys::SelectedPet, StoredKeys::AvailablePets})
    EXPECT_TRUE(Mentions(LogLevel::Warning, key)) << key;
  // Reading each value back in the type it was written with shows that the load did not convert it
  // in place.
  EXPECT_EQ(store().GetString(StoredKeys::SelectedPenSkin), "4");
  EXPECT_EQ(store().GetInt(StoredKeys::AvailablePets), 3);
}

// Ten megabytes of commas are read only as far as a list's bound, and the warning shows only their start.
TEST_F(CustomizationManagerTest, AHugeListIsReadOnlyAsFarAsItsBound) {
  // The two good entries sit in front of 10 << 20, or 10485760, commas, so they are found before
  // any bound on the reading is met.
  store().SetString(StoredKeys::AvailablePenSkins, "0,3" + std::string(10 << 20, ','));
  Build();
  EXPECT_EQ(customization().GetAvailablePenSkins(0), (Ints{0, 3}));
  ASSERT_TRUE(Mentions(LogLevel::Warning, StoredKeys::AvailablePenSkins));
  // The bound covers each warning line as a whole. A message that quoted the stored text in full
  // would run to millions of characters.
  for (const std::string& line : LogLines(LogLevel::Warning)) EXPECT_LT(line.size(), 400u);
}

// One call on the manager and the key it must have written by the time it returns. The value is
// kept as text so that lists and single numbers fit one table.
struct Change {
  const char* name;
  std::function<void(CustomizationManager&)> apply;
  std::string key;
  std::string stored;  // the value the key holds afterwards, as text
};

// Every change is in the store at once, in the list format, and reads back the same after a restart.
TEST_F(CustomizationManagerTest, EveryChangeIsStoredAtOnceAndLoadsBack) {
  // The rows run in this order on one manager and build on each other. The second unlock of
  // premium pen 2 expects "2" and not "2,2", which means something only because the row before it
  // has already added that pen.
  const Change changes[] = {
      {"normal pen", [](CustomizationManager& c) { c.UnlockPenSkin(3, 0); }, StoredKeys::AvailablePenSkins,
       "0,3"},
      {"premium pen", [](CustomizationManager& c) { c.UnlockPenSkin(2, 1); },
       StoredKeys::AvailablePremiumPenSkins, "2"},
      {"same premium pen again", [](CustomizationManager& c) { c.UnlockPenSkin(2, 1); },
       StoredKeys::AvailablePremiumPenSkins, "2"},
      {"pen choice", [](CustomizationManager& c) { c.SaveSelectedPenSkin(2, 1); },
       StoredKeys::SelectedPenSkinType, "1"},
      {"pet", [](CustomizationManager& c) { c.UnlockPet(4); }, StoredKeys::AvailablePets, "0,4"},
      {"revealed pet", [](CustomizationManager& c) { c.MakePetVisible(5); }, StoredKeys::VisiblePets, "0,5"},
      {"pet choice", [](CustomizationManager& c) { c.SaveSelectedPet(4); }, StoredKeys::SelectedPet, "4"},
      {"object skin", [](CustomizationManager& c) { c.UnlockObjectSkin(1, 2); }, "AVAILABLE_OBJECT_1_SKINS",
       "0,2"},
      {"object choice", [](CustomizationManager& c) { c.SaveObjectSkin(1, 2); }, "SELECTED_OBJECT_1_SKIN",
       "2"},
  };
  Build();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply(customization());
    // Lists are stored as text and single choices as integers, so the key decides which getter to
    // use. VisiblePets is named on its own because the search for AVAILABLE is not relied on to
    // find it. A missing number reads as -1, which matches no expected value.
    const bool isList =
        change.key.find("AVAILABLE") != std::string::npos || change.key == StoredKeys::VisiblePets;
    EXPECT_EQ(isList ? store().GetString(change.key) : std::to_string(store().GetInt(change.key, -1)),
              change.stored);
  }
  // The table checks only the type written by SaveSelectedPenSkin(2, 1). This checks the index,
  // the other half of the same choice, since either one alone would name a different pen.
  EXPECT_EQ(store().GetInt(StoredKeys::SelectedPenSkin, -1), 2);
  EXPECT_EQ(store().GetInt(StoredKeys::HighlightedPetsTab, 0), 1) << "a new pet lights the pets tab";
  // The second room was still locked while the changes were made, and object 1's skin was stored
  // all the same. Opening the room just before the restart lets the saved choice appear on the
  // model.
  store().SetInt(StoredKeys::CurChapterIndex, 1);
  Restart();
  EXPECT_EQ(customization().GetAvailablePenSkins(0), (Ints{0, 3}));
  EXPECT_EQ(customization().GetAvailablePenSkins(1), Ints{2});
  EXPECT_EQ(customization().GetAvailablePets(), (Ints{0, 4}));
  // Owning and revealing are kept apart: unlocking pet 4 did not add it to the visible list, and
  // revealing pet 5 did not make it owned.
  EXPECT_EQ(customization().GetVisiblePets(), (Ints{0, 5}));
  EXPECT_EQ(customization().GetAvailableObjectSkins(1), (Ints{0, 2}));
  EXPECT_EQ(Wearing(*pen), "Pen_Premium_2");
  EXPECT_EQ(Wearing(*pet), "Pet_4");
  EXPECT_EQ(Wearing(*objects[1]), "Bed_Skin_2");
  EXPECT_TRUE(Active(tabMarkers[3]) && Active(entrance)) << "the pets tab marker is still on after a restart";
}

TEST_F(CustomizationManagerTest, TheFirstLockedPenAndPetFollowOwnershipAndVisibility) {
  // Normal pens 0, 1 and 3 leave 2 as the first gap, though 3 is owned beyond it. The eight
  // premium pens are complete, so the search returns -1, the same answer as for a type that has no
  // pens.
  store().SetString(StoredKeys::AvailablePenSkins, "0,1,3");
  store().SetString(StoredKeys::AvailablePremiumPenSkins, "0,1,2,3,4,5,6,7");
  store().SetString(StoredKeys::AvailablePets, "0,1,2");
  store().SetString(StoredKeys::VisiblePets, "0");
  Build();
  EXPECT_EQ(customization().GetFirstLockedPen(0), 2);
  EXPECT_EQ(customization().GetFirstLockedPen(1), -1);
  EXPECT_EQ(customization().GetFirstLockedPen(2), -1) << "no pens of type 2";
  EXPECT_TRUE(customization().IsThereUnpurchasedPen(0));
  EXPECT_FALSE(customization().IsThereUnpurchasedPen(1));
  EXPECT_EQ(customization().GetFirstLockedPetIndex(), 1) << "owned but never revealed is still locked";
  // Pets 3 to 8 are revealed but still not owned, and yet no locked pet is left. For pets the
  // search goes by visibility, where for pens it goes by ownership.
  for (int p = 1; p < 9; ++p) customization().MakePetVisible(p);
  EXPECT_EQ(customization().GetFirstLockedPetIndex(), -1);
}

TEST_F(CustomizationManagerTest, APenListThatHoldsAPenTwiceStillCountsTheLockedOne) {
  // The list has eight entries, as many as there are pens, but 6 stands in it twice and 7 is
  // missing. Comparing the length with the number of pens would wrongly report that nothing is
  // left to buy.
  store().SetString(StoredKeys::AvailablePenSkins, "0,1,2,3,4,5,6,6");
  Build();
  EXPECT_TRUE(customization().IsThereUnpurchasedPen(0)) << "pen 7 is not owned, eight entries or not";
  EXPECT_EQ(customization().GetFirstLockedPen(0), 7);
}

// Coins reaching exactly a price light that tab and the entrance while the screen is closed.
TEST_F(CustomizationManagerTest, TheCoinMarkersLightAtExactlyThePrice) {
  Build();
  Step();
  // One coin below the normal pen's price of 200. The next call adds that one coin, so a
  // comparison that needs more than the price would fail there.
  coins().SetConsumableUnits("coins", 199, false);
  EXPECT_FALSE(Active(tabMarkers[0]));
  coins().SetConsumableUnits("coins", 200, false);
  EXPECT_TRUE(Active(tabMarkers[0]));
  EXPECT_FALSE(Active(tabMarkers[1])) << "premium pens cost 400";
  EXPECT_TRUE(Active(entrance));
  EXPECT_EQ(store().GetInt(StoredKeys::HighlightedPenTab, 0), 1);
  // 200 and 200 make exactly 400, the premium price, and this time the coins arrive through
  // AddUnits, so the markers must follow that route as well as a direct set.
  coins().AddUnits("coins", 200, nullptr, true);
  EXPECT_TRUE(Active(tabMarkers[1]));
  customization().HighlightPetsTab(true);
  // 400 less 250 leaves 150, under both prices, so both pen markers go out. The pets marker was
  // lit beforehand to show that coins decide about the pen tabs only and that the entrance stays
  // lit as long as one tab does.
  coins().DeductUnits("coins", 250, false);
  EXPECT_FALSE(Active(tabMarkers[0]));
  EXPECT_FALSE(Active(tabMarkers[1]));
  EXPECT_TRUE(Active(entrance)) << "the pets tab still holds the entrance on";
  customization().HighlightPetsTab(false);
  EXPECT_FALSE(Active(entrance));
  // The default of -1 tells a stored 0 from a missing key: switching a marker off has to be
  // written, or an older 1 could light it again after a restart.
  EXPECT_EQ(store().GetInt(StoredKeys::HighlightedPremiumPenTab, -1), 0);
}

TEST_F(CustomizationManagerTest, CoinsChangeNoMarkerWhileTheScreenIsOpenOrEveryPenIsOwned) {
  store().SetString(StoredKeys::AvailablePremiumPenSkins, "0,1,2,3,4,5,6,7");
  Build();
  Step();
  UiScreens::Instance()->ShowMenu(customizationMenu);
  // 1000 coins would pay for either kind of pen, so the dark marker is due to the open screen and
  // not to the amount.
  coins().SetConsumableUnits("coins", 1000, false);
  EXPECT_FALSE(Active(tabMarkers[0]));
  UiScreens::Instance()->ShowMenu(game().levelSelectionMENU.get());
  // The amount moves by one coin so that there is a fresh change to react to once another menu is
  // up. The normal marker then lights, while the premium one stays dark because its eight pens are
  // owned.
  coins().SetConsumableUnits("coins", 1001, false);
  EXPECT_TRUE(Active(tabMarkers[0]));
  EXPECT_FALSE(Active(tabMarkers[1])) << "no premium pen is left to buy";
}

TEST_F(CustomizationManagerTest, TheEntranceMarkerPulsesWhileShownAndRestsWhenHidden) {
  Build();
  Step();
  customization().HighlightObjectsTab(true);
  EXPECT_TRUE(Active(entrance));
  // The scale has to be caught away from 1 while the pulse runs. Otherwise the later check for
  // exactly 1 would also pass with an animation that never started.
  StepFor(0.3f);
  EXPECT_GT(entrance->transform().localScale.x, 1.01f) << "the pulse is running";
  // Tab 2 is the objects tab, the only one marked here, so opening it also puts out the entrance.
  // The scale must return to 1 at that moment, or the next showing would begin from a
  // half-finished pulse.
  customization().CustomizationScreenTabOpened(2);
  EXPECT_FALSE(Active(entrance));
  EXPECT_FALSE(customization().IsObjectsTabHighlighted());
  EXPECT_EQ(entrance->transform().localScale, Engine::vec3(1)) << "back in its rest pose";
  EXPECT_FALSE(pulse->playOnEnable);
}

struct StoredFlags {
  const char* name;
  int pen, premium, objects, pets;
  bool entrance;
};

// Only the value 1 counts as set; the entrance is derived from the tabs on every start.
TEST_F(CustomizationManagerTest, TheTabMarkersComeBackFromTheStore) {
  // The last row uses 2 and -1, which a plain test for non-zero would take as set. No row writes a
  // value for the entrance, which is expected on as soon as one of the four tab values is 1.
  const StoredFlags cases[] = {{"none", 0, 0, 0, 0, false},
                               {"pen tab", 1, 0, 0, 0, true},
                               {"objects and pets", 0, 0, 1, 1, true},
                               {"not 1", 2, -1, 0, 0, false}};
  for (const StoredFlags& flags : cases) {
    SCOPED_TRACE(flags.name);
    store().SetInt(StoredKeys::HighlightedPenTab, flags.pen);
    store().SetInt(StoredKeys::HighlightedPremiumPenTab, flags.premium);
    store().SetInt(StoredKeys::HighlightedObjectsTab, flags.objects);
    store().SetInt(StoredKeys::HighlightedPetsTab, flags.pets);
    Restart();
    EXPECT_EQ(Active(tabMarkers[0]), flags.pen == 1);
    EXPECT_EQ(Active(tabMarkers[1]), flags.premium == 1);
    EXPECT_EQ(Active(tabMarkers[2]), flags.objects == 1);
    EXPECT_EQ(Active(tabMarkers[3]), flags.pets == 1);
    EXPECT_EQ(Active(entrance), flags.entrance);
    EXPECT_EQ(customization().IsEnteranceHighlighted(), flags.entrance);
  }
}

TEST_F(CustomizationManagerTest, OpeningATabClearsOnlyItsOwnMarker) {
  // Tabs 0 to 3 each have a marker and tab 4 has none, so for tab 4 the check below expects all
  // four to stay lit. Each pass lights the four again, because the pass before it has cleared one.
  for (int tab = 0; tab < 5; ++tab) {
    SCOPED_TRACE(tab);
    Restart();
    customization().HighlightPenTab(true);
    customization().HighlightPremiumPenTab(true);
    customization().HighlightObjectsTab(true);
    customization().HighlightPetsTab(true);
    customization().CustomizationScreenTabOpened(tab);
    for (int marker = 0; marker < 4; ++marker) EXPECT_EQ(Active(tabMarkers[marker]), marker != tab) << marker;
  }
}

// The new room's object wears skin 0 at once, whatever was chosen before, and the camera shows the room.
TEST_F(CustomizationManagerTest, TheObjectUnlockedMenuSelectsAndSavesSkinZero) {
  store().SetInt(StoredKeys::CurChapterIndex, 1);
  // Skins 0 and 2 are owned and 2 is worn, so skin 0 is neither the current choice nor the only
  // one possible. The ASSERT after Settle makes sure the room really starts from skin 2.
  store().SetString("AVAILABLE_OBJECT_1_SKINS", "0,2");
  store().SetInt("SELECTED_OBJECT_1_SKIN", 2);
  Build();
  Settle();
  ASSERT_EQ(Wearing(*objects[1]), "Bed_Skin_2");
  // Declared before the listener, which holds a reference to it, so that the list is still there
  // for as long as the listener can be called.
  std::vector<std::pair<KeloUtilities::KeloCameraView*, float>> moves;
  const ScopedListener listening(*KeloUtilities::GlobalCamMan::OnChangeView(),
                                 [&](KeloUtilities::KeloCameraView* view, float, float duration,
                                     std::function<void()>) { moves.emplace_back(view, duration); });
  Chapter& room = *game().chapters[1];
  room.unlockedCamView = MakeView("UnlockedView", Engine::vec3(0));
  customization().OpenObjectCustomizationMenu(1, &room);
  EXPECT_EQ(store().GetInt("SELECTED_OBJECT_1_SKIN", -1), 0);
  EXPECT_EQ(customization().GetObjectSelectedSkin(1), 0);
  EXPECT_EQ(Background(0), selectedBG);
  EXPECT_EQ(Background(1), normalBG);
  EXPECT_EQ(Background(2), normalBG);
  EXPECT_FALSE(VideoTag(0));
  EXPECT_TRUE(VideoTag(1)) << "skin 1 is not owned: a video unlocks it";
  EXPECT_FALSE(VideoTag(2)) << "skin 2 is owned already";
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(customization().objectSkinIMGs[k]->sprite) << k;
    EXPECT_EQ(customization().objectSkinIMGs[k]->sprite->name, icons[1][k]) << k;
  }
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), objectUnlockedMenu);
  // Exactly one move is allowed. A second one would send the camera off again while the first is
  // still under way, even if both named the same view.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].first, room.unlockedCamView.get());
  EXPECT_FLOAT_EQ(moves[0].second, 1.5f);
  Settle();
  EXPECT_EQ(Wearing(*objects[1]), "Bed_Skin_0");
}

TEST_F(CustomizationManagerTest, AnOwnedSkinIsChosenAtOnceAndAnotherOneByVideo) {
  store().SetInt(StoredKeys::CurChapterIndex, 1);
  store().SetString("AVAILABLE_OBJECT_1_SKINS", "0,2");
  Build();
  customization().OpenObjectCustomizationMenu(1, game().chapters[1].get());
  // Skin 2 is in the saved list, so it is picked within this call. The checks of the backgrounds
  // and the store follow without any frame or video in between.
  customization().AttemptToSelectObjectSkin(2);
  EXPECT_TRUE(kit.rewardedLevels.empty()) << "an owned skin needs no video";
  EXPECT_EQ(Background(2), selectedBG);
  EXPECT_EQ(Background(0), normalBG);
  EXPECT_EQ(store().GetInt("SELECTED_OBJECT_1_SKIN", -1), 2);
  // Both ways a video can end without a reward must leave the ownership, the choice and the video
  // tag untouched, and the skin must still be open to another try.
  for (const VideoEnd end : {VideoEnd::Closed, VideoEnd::Failed}) {
    customization().AttemptToSelectObjectSkin(1);
    EndVideo(end);
    EXPECT_EQ(customization().GetAvailableObjectSkins(1), (Ints{0, 2}))
        << "a video not watched grants nothing";
    EXPECT_EQ(customization().GetObjectSelectedSkin(1), 2);
    EXPECT_TRUE(VideoTag(1));
  }
  customization().AttemptToSelectObjectSkin(1);
  // Three requests for skin 1: two from the loop and this one. The owned skin 2 added none, and no
  // request carries a level number, only -1.
  EXPECT_EQ(kit.rewardedLevels, (std::vector<int>{-1, -1, -1}));
  EndVideo(VideoEnd::Rewarded);
  // A new skin goes at the end of the list and the list is not sorted, so 1 follows 2.
  EXPECT_EQ(store().GetString("AVAILABLE_OBJECT_1_SKINS"), "0,2,1");
  EXPECT_EQ(store().GetInt("SELECTED_OBJECT_1_SKIN", -1), 1);
  EXPECT_FALSE(VideoTag(1));
  EXPECT_EQ(Background(1), selectedBG);
  ASSERT_FALSE(kit.events.empty());
  EXPECT_EQ(kit.events.back()["event"], "unlocked_object_skin_rewarded_unlockeScreen");
  EXPECT_EQ(kit.events.back()["params"]["object-skin"], "1-1");
  Settle();
  EXPECT_EQ(Wearing(*objects[1]), "Bed_Skin_1");
}

TEST_F(CustomizationManagerTest, ContinuingOpensTheLevelSelectionAndMarksTheObjectsTab) {
  Build();
  customization().OpenObjectCustomizationMenu(0, game().chapters[0].get());
  customization().ContinueWithSelectedObjectSkin();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), game().levelSelectionMENU.get());
  EXPECT_TRUE(Active(tabMarkers[2]));
  EXPECT_TRUE(Active(entrance));
  EXPECT_EQ(store().GetInt(StoredKeys::HighlightedObjectsTab, 0), 1);
}

TEST_F(CustomizationManagerTest, PetZeroTakesThePetOutOfTheRoom) {
  store().SetInt(StoredKeys::SelectedPet, 3);
  Build();
  Settle();
  ASSERT_EQ(Wearing(*pet), "Pet_3");
  // Saving the choice and changing the room are two steps, and UpdatePet does the second. The old
  // model must be gone right after it, before any frame has run.
  customization().SaveSelectedPet(0);
  customization().UpdatePet();
  EXPECT_EQ(Wearing(*pet), "none");
  // The frames give a late load the chance to bring a model back, which the check just before
  // could not see.
  Settle();
  EXPECT_EQ(Wearing(*pet), "none") << "no model named Pet_0 is asked for";
  EXPECT_FALSE(Mentions(LogLevel::Warning, "Couldn't load the skin."));
}

// A call with an index out of range and a part of the error it must log. Where the text holds the
// method's name, an error from another method cannot pass for it.
struct BadCall {
  const char* name;
  std::function<void(CustomizationManager&)> call;
  const char* error;
};

TEST_F(CustomizationManagerTest, AnObjectThatDoesNotExistIsRefusedByName) {
  // There are two objects, so 2 is the first index past the end, and -1 covers the other side. The
  // menu call also passes a null chapter, so the index has to be refused before the chapter is
  // used.
  const BadCall calls[] = {
      {"unlock", [](CustomizationManager& c) { c.UnlockObjectSkin(5, 1); },
       "UnlockObjectSkin: room object 5"},
      {"save", [](CustomizationManager& c) { c.SaveObjectSkin(-1, 1); }, "SaveObjectSkin: room object -1"},
      {"menu", [](CustomizationManager& c) { c.OpenObjectCustomizationMenu(2, nullptr); },
       "OpenObjectCustomizationMenu: room object 2"},
      {"skin", [](CustomizationManager& c) { c.AttemptToSelectObjectSkin(-1); }, "got skin -1"},
  };
  Build();
  for (const BadCall& bad : calls) {
    SCOPED_TRACE(bad.name);
    bad.call(customization());
    EXPECT_TRUE(ErrorMentions(bad.error)) << ::testing::PrintToString(LogLines(LogLevel::Error));
  }
  // A refused call must leave nothing behind: no new key for object 5, and no menu opened for
  // object 2.
  EXPECT_FALSE(store().HasKey("AVAILABLE_OBJECT_5_SKINS"));
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), nullptr);
}

// A gap in the list is a mistake worth a warning; a scene with no customisable objects at all is not.
TEST_F(CustomizationManagerTest, AMissingObjectSkinnerLeavesTheObjectAsItIs) {
  Build();
  // One of the two skinners remains, so the list is not empty but has none for object 1. That is
  // the case that warns.
  customization().objectSkinners.pop_back();
  customization().SaveObjectSkin(1, 1);
  customization().UpdateObject(1);
  EXPECT_TRUE(Mentions(LogLevel::Warning, "no object skinner for room object 1"));
  scene().Clear();
  store().SetInt(StoredKeys::CurChapterIndex, 1);
  Build();
  customization().objectSkinners.clear();
  const size_t warnings = LogLines(LogLevel::Warning).size();
  // Object 1 exists, so a null chapter is accepted without an error here. The store still held
  // skin 1 from the first half of the test, so reading 0 afterwards proves that this call wrote
  // the choice.
  customization().OpenObjectCustomizationMenu(1, nullptr);
  EXPECT_EQ(LogLines(LogLevel::Warning).size(), warnings);
  EXPECT_EQ(store().GetInt("SELECTED_OBJECT_1_SKIN", -1), 0) << "the choice is still saved";
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

}  // namespace
