// The level selection screen on a small game scene built as the scene file would build it: the saved
// state it opens with, taps on slots with real pointer events, the sequence after a win stepped with
// fixed times, special stickers behind a rewarded video, and the admin unlock.
#include "game/levelselection/LevelSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "platform/UiScreens.h"
#include "tests/game/support/GameSceneFixture.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/KeptTexture.h"
#include "tests/support/SilentClip.h"

namespace {

using Engine::UiFactory;
using Engine::vec2;

constexpr float kStep = 1.0f / 64;  // exact in binary, so that waits end on a known frame
const char* const kDesignedPack = "Designed pack label";
const char* const kDesignedPage = "Designed page label";

// The packs' states as the store keeps them: "2,2,1,...".
std::string PackText(const std::vector<int>& states) {
  std::string text;
  for (size_t i = 0; i < states.size(); ++i) text += (i ? "," : "") + std::to_string(states[i]);
  return text;
}

// `completed` entries at 2, the rest at `rest`.
std::vector<int> Pack(int completed, int rest, int size = 12) {
  std::vector<int> states(size, rest);
  for (int i = 0; i < completed; ++i) states[i] = 2;
  return states;
}

class LevelSelectionTest : public GameSceneFixture {
 protected:
  // The game scene with its screens, and the level selection on its menu: one page per pack of
  // `perPack` slots, the two labels with their designed text, the sounds and the touch blocker.
  void BuildScreen(Options options) {
    options.ui = true;
    options.coins = true;
    WriteIcons(options.stickers);
    Build(options);
    const int packs = (options.stickers + options.stickersPerPack - 1) / options.stickersPerPack;
    Engine::Scene::ConstructionScope scope(scene());
    sfx = KeloUtilities::Testing::MakeSFXPlayer(scene());
    Engine::GameObject& menu = game().levelSelectionMENU->gameObject();
    selection = menu.AddComponent<LevelSelection>();
    selection->myMenu = game().levelSelectionMENU;
    BuildPages(menu.transform(), packs, options);
    selection->curStickerPackTXT = UiFactory::CreateText(menu.transform(), "Pack", {{0.5f, 1}, {900, 100}},
                                                         kDesignedPack, 60, Engine::kBlack);
    selection->curPageNumberTXT = UiFactory::CreateText(menu.transform(), "Page", {{0.5f, 0}, {200, 100}},
                                                        kDesignedPage, 60, Engine::kBlack);
    selection->levelCompletedACs = {Engine::Testing::SilentClip(0.5f)};
    selection->packUnlockedACs = {Engine::Testing::SilentClip(0.5f)};
    BuildTouchBlocker();
  }
  void BuildScreen() { BuildScreen(Options()); }

  // Each sticker's two icons, as the content build makes them.
  void WriteIcons(int stickers) {
    std::filesystem::create_directories(contentFolder() / "StickerIcons");
    Engine::Texture picture(4, 4);
    for (int i = 0; i < stickers; ++i) {
      const std::string name = "Sticker" + std::to_string(i);
      for (const std::string& file : {name, name + "_Lines"})
        picture.SavePng(contentFolder() / "StickerIcons" / (file + ".png"));
    }
  }

  void BuildPages(Engine::Transform& menu, int packs, const Options& options) {
    const vec2 page(1080, 1280);
    Engine::ScrollRect* view = UiFactory::CreateScrollView(menu, "Pages", {vec2(0.5f), page},
                                                           {page.x * packs, page.y}, Engine::kClear);
    view->vertical = false;
    pages = view->gameObject().AddComponent<KeloUtilities::PagedScrollRect>();
    pages->pagesCount = packs;
    selection->pagedScrollRect = pages;
    for (int i = 0; i < options.stickers; ++i) {
      const int pack = i / options.stickersPerPack, place = i % options.stickersPerPack;
      const vec2 at(page.x * (pack + 0.5f) + (place % 3 - 1) * 320.0f,
                    page.y * 0.5f + 480 - (place / 3) * 320.0f);
      selection->slots.push_back(MakeSlot(view->content->transform(), i, at));
    }
  }

  // A slot as the slot template makes it: a background button and its elements.
  LevelSlot* MakeSlot(Engine::Transform& content, int index, vec2 at) {
    Engine::Image* back = UiFactory::CreateImage(content, "Slot" + std::to_string(index),
                                                 {vec2(0), vec2(290), at}, Engine::kWhite);
    Engine::GameObject& object = back->gameObject();
    auto* button = object.AddComponent<Engine::Button>();
    button->onClick.AddListener([this, index] { selection->SelectLevelSlot(index); });
    auto* slot = object.AddComponent<LevelSlot>();
    slot->slotBG = back;
    slot->stickerLine = Picture(object, "Lines");
    slot->stickerColor = Picture(object, "Colored");
    slot->stickerColorUIE = Element(slot->stickerColor->gameObject(), false);
    slot->coloredAnimationUIE = Element(Picture(object, "Burst")->gameObject(), false);
    slot->checkmarkIMG = Picture(object, "Check");
    slot->checkmarkUIE = Element(slot->checkmarkIMG->gameObject(), false);
    slot->specialStickerUIE = Element(Picture(object, "Special")->gameObject(), false);
    slot->specialStickerStarsUIE = Element(Picture(object, "Stars")->gameObject(), false);
    slot->lockUIE = Element(Picture(object, "Lock")->gameObject(), true);
    slot->specialStickerBG = std::make_shared<Engine::Sprite>();
    slot->specialStickerCheckmark = std::make_shared<Engine::Sprite>();
    return slot;
  }
  static Engine::Image* Picture(Engine::GameObject& slot, const std::string& name) {
    Engine::Image* image =
        UiFactory::CreateImage(slot.transform(), name, {vec2(0.5f), vec2(230)}, Engine::kWhite);
    image->raycastTarget = false;
    return image;
  }
  static UiElement* Element(Engine::GameObject& object, bool visible) {
    auto* element = object.AddComponent<UiElement>();
    element->startVisible = visible;
    return element;
  }

  void BuildTouchBlocker() {
    Engine::GameObject* canvas = scene().CreateObject("BlockerCanvas");
    canvas->AddComponent<Engine::Canvas>()->sortingOrder = 900;
    Engine::Image* blocker = UiFactory::CreateImage(canvas->transform(), "Blocker", {}, Engine::kClear);
    blocker->gameObject().GetComponent<Engine::RectTransform>()->Stretch();
    blocker->gameObject().SetActive(false);
    game().touchBlocker = &blocker->gameObject();
  }

  // Two full packs of 12.
  static Options TwoPacks() {
    Options options;
    options.stickers = 24;
    return options;
  }
  // A returning player's start: the store holds these packs and one completion, the screen opens.
  void StartWithPacks(const std::vector<std::vector<int>>& packs, int unlockedPacks,
                      Options options = TwoPacks()) {
    for (size_t p = 0; p < packs.size(); ++p)
      store().SetString("STICKER_PACK_STATE_" + std::to_string(p), PackText(packs[p]));
    store().SetInt("UNLOCKED_PACKS_COUNT", unlockedPacks);
    store().SetInt("COMPLETED_STICKERS_COUNT", 1);
    BuildScreen(options);
    StartUp();
    Step(kStep, 20);  // the menu has faded in
  }

  LevelSlot& slot(int index) { return *selection->GetSlot(index); }
  vec2 Centre(int index) {
    return slot(index).gameObject().GetComponent<Engine::RectTransform>()->screenRect().center();
  }
  bool Locked(int index) { return slot(index).lockUIE->IsVisible(); }
  // The slot draws its sticker's line drawing and coloured picture (the latter shows once completed).
  bool ShowsIcons(int index) {
    const std::string icon = "StickerIcons/Sticker" + std::to_string(index);
    const Engine::Image& lines = *slot(index).stickerLine;
    const Engine::Image& colours = *slot(index).stickerColor;
    return lines.enabled() && lines.sprite && lines.sprite->name == icon + "_Lines" && colours.enabled() &&
           colours.sprite && colours.sprite->name == icon;
  }
  // Neither picture is drawn: no icon, and no plain rectangle in its place.
  bool ShowsNoIcon(int index) {
    return !slot(index).stickerLine->enabled() && !slot(index).stickerLine->sprite &&
           !slot(index).stickerColor->enabled() && !slot(index).stickerColor->sprite;
  }
  // Whether the asset database still holds the texture (a load now would not read its file).
  bool IconCached(const std::string& name) {
    return Engine::Testing::TextureKept(assets(), "StickerIcons/" + name);
  }
  // Which pages show every icon (1), none (0) or some (-1).
  std::vector<int> PagesWithIcons(int pagesCount) {
    std::vector<int> shown;
    for (int page = 0; page < pagesCount; ++page) {
      int all = 1, none = 1;
      for (int i = page * 12; i < page * 12 + 12; ++i) {
        all &= ShowsIcons(i);
        none &= ShowsNoIcon(i);
      }
      shown.push_back(all ? 1 : none ? 0 : -1);
    }
    return shown;
  }
  bool Coloured(int index) { return slot(index).stickerColorUIE->IsVisible(); }
  int StartedSticker() { return game().CurrentSticker() ? game().GetCurrentStickerIndex() : -1; }
  bool TouchBlocked() { return game().touchBlocker->activeSelf() && !UiScreens::Instance()->backEnabled(); }

  // Plays sticker `index` from this screen and comes back to it after the win.
  void WinFromScreen(int index) {
    Tap(Centre(index));
    ASSERT_EQ(StartedSticker(), index);
    FinishLevel();
    game().StickerLevelComplete();
    shownAt = Engine::Time::time();
  }
  // Seconds of game time since the screen came back from the level.
  float Shown() const { return Engine::Time::time() - shownAt; }
  // Runs frames until `seconds` after the screen came back.
  void RunTo(float seconds) {
    while (Shown() + kStep * 0.5f < seconds) Step(kStep);
  }
  std::vector<KeloUtilities::Testing::PlayedSound> NewSounds() {
    return KeloUtilities::Testing::SoundsSince(*sfx, soundsSeen);
  }

  LevelSelection* selection = nullptr;
  KeloUtilities::PagedScrollRect* pages = nullptr;
  KeloUtilities::SFXPlayer* sfx = nullptr;
  float shownAt = 0;  // the game time at which the screen came back from a level
  int soundsSeen = -1;
};

TEST_F(LevelSelectionTest, ANewPlayerSeesPageZeroAndTheLabelsKeepTheirDesignedText) {
  BuildScreen(TwoPacks());
  StartUp();
  Step(kStep, 20);
  EXPECT_EQ(pages->curPageIndex, 0);
  EXPECT_EQ(selection->curStickerPackTXT->text, kDesignedPack) << "no page change, no label change";
  EXPECT_EQ(selection->curPageNumberTXT->text, kDesignedPage);
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Locked(i), i >= 12) << "the first pack is open, the second locked";
    EXPECT_FALSE(Coloured(i));
  }
}

TEST_F(LevelSelectionTest, TheScreenOpensOnTheLastUnlockedPackWithCompletedStickersColoured) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> packs;
    int unlocked;
    int page;
    const char* packLabel;
  };
  const std::vector<int> open = Pack(0, 1), done = Pack(10, 1), locked = Pack(0, 0);
  const Case cases[] = {
      {"packs 0 to 2 unlocked", {done, done, open, locked}, 3, 2, "Stickers Pack #3"},
      {"every pack unlocked", {done, done, done, open}, 4, 3, "Stickers Pack #4"},
      {"only the first pack", {Pack(3, 1), locked, locked, locked}, 1, 0, kDesignedPack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    store().DeleteAll();
    Options options;
    options.stickers = 48;
    StartWithPacks(c.packs, c.unlocked, options);
    EXPECT_EQ(pages->curPageIndex, c.page);
    EXPECT_FLOAT_EQ(pages->scrollValue(), c.page / 3.0f) << "jumped there at once";
    EXPECT_EQ(selection->curStickerPackTXT->text, c.packLabel);
    for (int i = 0; i < 48; ++i) {
      SCOPED_TRACE(i);
      const int state = c.packs[i / 12][i % 12];
      EXPECT_EQ(Locked(i), state == 0);
      EXPECT_EQ(Coloured(i), state == 2);
      EXPECT_EQ(slot(i).checkmarkUIE->IsVisible(), state == 2);
    }
  }
}

TEST_F(LevelSelectionTest, TapsOnLockedOrCompletedSlotsDoNothingAndAPlayableOneStartsOnce) {
  StartWithPacks({Pack(2, 1), Pack(0, 0)}, 1);
  Tap(Centre(1));
  EXPECT_EQ(StartedSticker(), -1) << "sticker 1 is completed";
  pages->GoToPage(1, true);
  Step(kStep, 2);
  Tap(Centre(13));
  EXPECT_EQ(StartedSticker(), -1) << "sticker 13 is locked";
  pages->GoToPage(0, true);
  Step(kStep, 2);
  Tap(Centre(2));
  EXPECT_EQ(StartedSticker(), 2);
  selection->SelectLevelSlot(3);
  EXPECT_EQ(StartedSticker(), 2) << "a second tap while the level loads is ignored";
  game().OpenLevelSelection();
  selection->SelectLevelSlot(3);
  EXPECT_EQ(StartedSticker(), 3) << "once the menu is back, taps count again";
}

// Each wait ends in the first frame at or after its time: the moments are checked to within a frame.
TEST_F(LevelSelectionTest, AWinThatUnlocksAPackColoursAfterOneSecondScrollsOneSecondLaterAndOpensTheLocks) {
  StartWithPacks({Pack(9, 1), Pack(0, 0)}, 1);
  WinFromScreen(9);
  EXPECT_TRUE(TouchBlocked()) << "from the moment the screen is back";
  NewSounds();
  float coloured = -1, scrolled = -1, released = -1;
  std::vector<float> opened;  // when each lock of the new pack opened, in the order they opened
  std::vector<int> order;
  std::vector<std::pair<float, KeloUtilities::Testing::PlayedSound>> sounds;
  while (released < 0 && Shown() < 10) {
    Step(kStep);
    const float shown = Shown();
    for (const auto& sound : NewSounds()) sounds.emplace_back(shown, sound);
    if (coloured < 0 && Coloured(9)) coloured = shown;
    if (scrolled < 0 && pages->curPageIndex == 1) scrolled = shown;
    for (int i = 12; i < 24; ++i) {
      if (!Locked(i) && std::find(order.begin(), order.end(), i) == order.end()) {
        order.push_back(i);
        opened.push_back(shown);
      }
    }
    if (!TouchBlocked()) released = shown;
  }
  EXPECT_NEAR(coloured, 1 + kStep / 2, kStep / 2 + 1e-4f);
  EXPECT_TRUE(slot(9).checkmarkUIE->IsVisible() && slot(9).coloredAnimationUIE->IsVisible());
  EXPECT_NEAR(scrolled - coloured, 1.2f + kStep, kStep + 1e-4f) << "1 s after the colouring's 0.2 s";
  EXPECT_EQ(selection->curStickerPackTXT->text, "Stickers Pack #2");
  EXPECT_EQ(selection->curPageNumberTXT->text, "2");
  ASSERT_EQ(order.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(order[i], 12 + i) << "in slot order";
  EXPECT_NEAR(opened[0] - scrolled, 0.75f + kStep / 2, kStep / 2 + 1e-4f);
  for (size_t i = 1; i < opened.size(); ++i)
    EXPECT_NEAR(opened[i] - opened[i - 1], 0.1f + kStep / 2, kStep / 2 + 1e-4f) << "lock " << i;
  EXPECT_NEAR(released - opened.back(), 0.6f + kStep, kStep + 1e-4f) << "0.5 s after the last lock's 0.1 s";
  // The colouring's chime, then the unlock sound with the first lock, both at half volume.
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].first, coloured);
  EXPECT_EQ(sounds[0].second.clip, selection->levelCompletedACs[0]);
  EXPECT_EQ(sounds[1].first, opened[0]);
  EXPECT_EQ(sounds[1].second.clip, selection->packUnlockedACs[0]);
  for (const auto& sound : sounds) EXPECT_FLOAT_EQ(sound.second.volume, 0.5f);
  EXPECT_EQ(selection->newlyCompletedStickerIndex, -1);
  EXPECT_EQ(selection->newlyUnlockedStickerPackIndex, -1);
}

TEST_F(LevelSelectionTest, AWinThatUnlocksNothingColoursTheStickerAndReleasesTouchesAFifthOfASecondLater) {
  StartWithPacks({Pack(2, 1), Pack(0, 0)}, 1);
  WinFromScreen(5);
  Tap(Centre(6));
  EXPECT_EQ(StartedSticker(), -1) << "the blocker swallows taps during the sequence";
  RunTo(1.02f);
  EXPECT_TRUE(Coloured(5));
  EXPECT_TRUE(TouchBlocked());
  RunTo(1.18f);
  EXPECT_TRUE(TouchBlocked());
  RunTo(1.22f);
  EXPECT_FALSE(TouchBlocked());
  EXPECT_EQ(pages->curPageIndex, 0);
  Tap(Centre(6));
  EXPECT_EQ(StartedSticker(), 6);
}

// Completing an older pack goes back to the last unlocked one; also when the count of unlocked packs
// has gone one past the last pack, which has no page of its own.
TEST_F(LevelSelectionTest, CompletingAnOlderPackScrollsToTheLastUnlockedPackAfterTheColouring) {
  struct Case {
    const char* name;
    std::vector<int> lastPack;
    int unlocked;
  };
  const Case cases[] = {{"pack 1 in play", Pack(3, 1), 2}, {"pack 1 past its threshold", Pack(10, 1), 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    store().DeleteAll();
    std::vector<int> older = Pack(12, 2);
    older[7] = 1;
    StartWithPacks({older, c.lastPack}, c.unlocked);
    pages->GoToPage(0, true);
    Step(kStep, 2);
    WinFromScreen(7);
    RunTo(1.53f);
    EXPECT_EQ(pages->curPageIndex, 0);
    RunTo(1.57f);
    EXPECT_EQ(pages->curPageIndex, 1) << "0.35 s after the colouring's 0.2 s";
    RunTo(2.0f);
    EXPECT_FLOAT_EQ(pages->scrollValue(), 1) << "the glide has ended on the last page";
    EXPECT_FALSE(TouchBlocked());
    EXPECT_FALSE(ErrorMentions("page index is out of range"));
  }
}

TEST_F(LevelSelectionTest, ASpecialSlotPlaysOnlyAfterAWatchedVideo) {
  enum class Video { Watched, ClosedEarly, Failed };
  struct Case {
    const char* name;
    Video video;
  };
  const Case cases[] = {
      {"watched", Video::Watched}, {"closed early", Video::ClosedEarly}, {"failed", Video::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    store().DeleteAll();
    kit.events.clear();
    kit.rewardedRequest = nullptr;
    Options options = TwoPacks();
    options.specialStickers = {8, 4};
    StartWithPacks({Pack(2, 1), Pack(0, 0)}, 1, options);
    ASSERT_TRUE(slot(4).IsSpecial());
    EXPECT_EQ(slot(4).GetSpecialStickerIndex(), 1);
    EXPECT_TRUE(slot(4).specialStickerUIE->IsVisible() && slot(4).specialStickerStarsUIE->IsVisible());
    EXPECT_EQ(slot(4).slotBG->sprite, slot(4).specialStickerBG);
    EXPECT_EQ(slot(4).checkmarkIMG->sprite, slot(4).specialStickerCheckmark);
    Tap(Centre(4));
    ASSERT_NE(kit.rewardedRequest, nullptr) << "the tap asks for a video";
    EXPECT_EQ(kit.rewardedLevels.back(), -1);
    EXPECT_EQ(StartedSticker(), -1);
    EXPECT_TRUE(TouchBlocked()) << "while the video is pending";
    AdShowRequest& request = *kit.rewardedRequest;
    if (c.video == Video::Failed) {
      request.OnAdFailedToDisplay.Invoke("rewarded", 1);
    } else {
      if (c.video == Video::Watched) request.OnAdReceivedReward.Invoke("rewarded");
      request.OnAdHidden.Invoke("rewarded");
    }
    EXPECT_FALSE(TouchBlocked());
    const bool watched = c.video == Video::Watched;
    EXPECT_EQ(StartedSticker(), watched ? 4 : -1);
    EXPECT_EQ(slot(4).specialStickerUIE->IsVisible(), !watched);
    EXPECT_EQ(store().GetInt("SPECIAL_STICKER_AVAILABILITY_1", 0), watched ? 1 : 0);
    const auto names = kit.EventNames();
    const bool logged = std::find(names.begin(), names.end(), "special_sticker_rewarded") != names.end();
    EXPECT_EQ(logged, watched);
    if (!watched) continue;
    EXPECT_EQ(kit.events[std::find(names.begin(), names.end(), "special_sticker_rewarded") - names.begin()]
                        ["params"]["level"],
              4);
    // After a restart the sticker stays revealed and plays without a video.
    scene().Clear();
    kit.rewardedRequest = nullptr;
    StartWithPacks({Pack(2, 1), Pack(0, 0)}, 1, options);
    EXPECT_FALSE(slot(4).specialStickerUIE->IsVisible());
    EXPECT_TRUE(slot(4).specialStickerStarsUIE->IsVisible());
    Tap(Centre(4));
    EXPECT_EQ(kit.rewardedRequest, nullptr);
    EXPECT_EQ(StartedSticker(), 4);
  }
}

// Packs of 8: the admin unlock must open the slots of each pack's own width.
TEST_F(LevelSelectionTest, TheAdminUnlockOpensEverySlotAndEverySpecialStickerWhateverThePackSize) {
  Options options;
  options.stickers = 20;
  options.stickersPerPack = 8;
  options.specialStickers = {3, 10};
  StartWithPacks({Pack(2, 1, 8), Pack(0, 0, 8), Pack(0, 0, 8)}, 1, options);
  game().AdminUnlockAllLevels();
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Locked(i));
    EXPECT_EQ(Coloured(i), i < 2) << "completed stickers stay coloured";
  }
  EXPECT_FALSE(slot(3).specialStickerUIE->IsVisible());
  EXPECT_FALSE(slot(10).specialStickerUIE->IsVisible());
  pages->GoToPage(1, true);
  Step(kStep, 2);
  Tap(Centre(10));
  EXPECT_EQ(StartedSticker(), 10) << "no video once the admin made it available";
}

TEST_F(LevelSelectionTest, TheArrowsAndADragTurnThePagesAndTheLabelsFollow) {
  Options options;
  options.stickers = 36;
  StartWithPacks({Pack(0, 1), Pack(0, 1), Pack(0, 1)}, 3, options);
  EXPECT_EQ(pages->curPageIndex, 2);
  selection->PreviousPage();
  EXPECT_EQ(selection->curPageNumberTXT->text, "2");
  selection->PreviousPage();
  selection->PreviousPage();
  EXPECT_EQ(pages->curPageIndex, 0) << "no page before the first";
  Step(kStep, 30);
  // A finger drags the page two fifths of its width to the left, from a slot.
  const vec2 from = Centre(4);
  const float width = pages->gameObject().GetComponent<Engine::RectTransform>()->screenRect().size().x;
  Press(from);
  Step(kStep);
  for (int i = 1; i <= 8; ++i) {
    Move(from - vec2(width * 0.4f * i / 8, 0));
    Step(kStep);
  }
  Release(from - vec2(width * 0.4f, 0));
  Step(kStep);
  EXPECT_EQ(StartedSticker(), -1) << "a drag that starts on a slot is no tap";
  EXPECT_EQ(pages->curPageIndex, 1);
  EXPECT_EQ(selection->curStickerPackTXT->text, "Stickers Pack #2");
  selection->NextPage();
  selection->NextPage();
  EXPECT_EQ(pages->curPageIndex, 2) << "no page after the last";
}

TEST_F(LevelSelectionTest, TheBurstDoesNotReplayWhenTheSlotComesBack) {
  StartWithPacks({Pack(0, 1), Pack(0, 0)}, 1);
  slot(3).Color(0.5f, false);
  EXPECT_TRUE(slot(3).playedColoringAnimation);
  EXPECT_FLOAT_EQ(slot(3).stickerColorUIE->ShowDelay, 0.5f);
  slot(3).gameObject().SetActive(false);
  EXPECT_FALSE(slot(3).coloredAnimationUIE->IsVisible());
  EXPECT_FALSE(slot(3).playedColoringAnimation);
  slot(3).gameObject().SetActive(true);
  EXPECT_FALSE(slot(3).coloredAnimationUIE->IsVisible());
  EXPECT_TRUE(Coloured(3)) << "the picture stays";
}

// Icons are read only around the page on screen: it shows them in the frame it comes in, its
// neighbours have them ready for a swipe, and pages further off let them go.
TEST_F(LevelSelectionTest, APageShowsItsIconsAsItComesInAndPagesFarOffLetThemGo) {
  Options options;
  options.stickers = 48;
  StartWithPacks({Pack(2, 1), Pack(0, 1), Pack(0, 1), Pack(0, 1)}, 4, options);
  ASSERT_EQ(pages->curPageIndex, 3);
  pages->GoToPage(0, true);
  Step(kStep, 30);
  EXPECT_EQ(PagesWithIcons(4), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_FALSE(IconCached("Sticker40")) << "page 3's icons went with the jump away from it";
  // A player flicks through every page with a frame between swipes, and back, on a machine that reads
  // one file a frame: the neighbours cannot keep up.
  assets().SetStepsPerFrame(1);
  for (const int page : {1, 2, 3, 2, 1, 0, 1, 2, 3}) {
    SCOPED_TRACE(page);
    if (page > pages->curPageIndex) {
      selection->NextPage();
    } else {
      selection->PreviousPage();
    }
    for (int i = page * 12; i < page * 12 + 12; ++i) EXPECT_TRUE(ShowsIcons(i)) << "slot " << i;
    Step(kStep);
  }
  Step(kStep, 60);
  EXPECT_EQ(PagesWithIcons(4), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_FALSE(IconCached("Sticker0_Lines"));
  EXPECT_FALSE(IconCached("Sticker12"));
  EXPECT_TRUE(Locked(30) == false && Coloured(0) && Coloured(1) && !Coloured(2)) << "states stay as saved";
}

TEST_F(LevelSelectionTest, IconsGoWhileALevelPlaysAndAreThereAsTheMenuComesBack) {
  StartWithPacks({Pack(9, 1), Pack(0, 0)}, 1);
  ASSERT_TRUE(ShowsIcons(9));
  Tap(Centre(9));
  ASSERT_EQ(StartedSticker(), 9);
  Step(kStep, 20);
  for (int i = 0; i < 24; ++i) EXPECT_TRUE(ShowsNoIcon(i)) << "slot " << i;
  EXPECT_FALSE(IconCached("Sticker9"));
  FinishLevel();
  game().StickerLevelComplete();
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(ShowsIcons(i)) << "slot " << i;
  EXPECT_TRUE(Locked(12));
  Step(kStep, 90);
  EXPECT_TRUE(Coloured(9)) << "the finished sticker coloured itself in";
  EXPECT_TRUE(ShowsIcons(9));
}

}  // namespace
