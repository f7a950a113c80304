// The level selection's My stickers page in the real main scene, driven by taps, holds and swipes: its
// empty state, an import's toast, the imported sticker's slot, the long press that deletes it (files,
// save entry and wall), and the built-in slots, which a long press does not offer to delete.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/levelselection/MyStickersPage.h"
#include "game/stickerimport/StickerImporter.h"
#include "kit/utilities/stickerart/RgbaImage.h"
#include "platform/UiScreens.h"
#include "tests/app/support/MainSceneDriver.h"
#include "tests/app/support/MainSceneFixture.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

const std::string kMenu = "ScreensCanvas/Screens/LevelSelectionMenu";

// Two cells side by side, drawn in ink on white paper.
void WriteTwoCells(const std::filesystem::path& file) {
  RgbaImage picture(96, 96);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const bool frame = x >= 8 && x < 88 && y >= 20 && y < 76;
      const bool inside = x >= 12 && x < 84 && y >= 24 && y < 72 && !(x >= 46 && x < 50);
      picture.At(x, y) = frame && !inside ? Rgba8{20, 20, 20, 255} : Rgba8{255, 255, 255, 255};
    }
  }
  ASSERT_TRUE(picture.WritePng(file));
}

class MyStickersPageTest : public MainSceneFixture {
 protected:
  MyStickersPageTest() {
    ColoringDataFile::Register(baked);
    Screen::Set(540, 960);
    baked.SetPlayerFolder(data.path() / ImportedStickers::kFolder);
    WriteTwoCells(data.path() / "cells.png");
    data.Write("notes.png", "just words");
    // A returning player, whose first sticker is done: the game opens on the level selection.
    store().SetInt("COMPLETED_STICKERS_COUNT", 1);
    store().SetString("STICKER_PACK_STATE_0", "2,1,1,1,1,1,1,1,1,1,1,1");
  }
  // The scene as the game assembles it, with its importer on this test's data folder.
  void Start() {
    LocalPublisherKitSettings kit;
    kit.initializeDelay = 0;
    kit.consentDelay = 0;
    Build(kit);
    importer = scene().CreateObject("StickerImporter")->AddComponent<StickerImporter>();
    importer->dataFolder = data.path();
    StepFor(1);
    page = Get<MyStickersPage>(kMenu);
    ASSERT_NE(page, nullptr);
  }
  void ImportAndWait(const std::string& file) {
    ASSERT_TRUE(importer->Import(data.path() / file));
    Step();
    EXPECT_TRUE(page->toastUIE->IsVisible());
    for (int frames = 0; importer->Importing() && frames < 20000; ++frames) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Step();
  }
  vec2 CentreOf(const std::string& path) {
    GameObject* object = scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<RectTransform>()->screenRect().center() : vec2(0);
  }
  // Swipes the pages to the last one, as a finger does.
  void SwipeToTheLastPage() {
    const Rect view = scene().Find(kMenu + "/Pages")->GetComponent<RectTransform>()->screenRect();
    for (int i = 0; i < 5; ++i) {
      driver.Drag(view.center() + vec2(view.size().x * 0.35f, 0),
                  view.center() - vec2(view.size().x * 0.35f, 0));
      StepFor(0.6f);
    }
  }
  std::string PackTitle() { return Get<Text>(kMenu + "/PackTXT")->text; }
  bool DeletePopupShown() { return UiScreens::Instance()->FindPopup("DeleteStickerPUP")->IsVisible(); }

  TempFolder data{"my-stickers"};
  StickerImporter* importer = nullptr;
  MyStickersPage* page = nullptr;
  MainSceneDriver driver{scene(), [this](float seconds) { StepFor(seconds); }};
};

TEST_F(MyStickersPageTest, WithNoImportedStickerTheLastPageSaysHowToAddOneAndBuiltInSlotsIgnoreALongPress) {
  Start();
  driver.Hold(CentreOf(kMenu + "/Pages/Content/Pack0/Slot0"), 1.5f);
  StepFor(0.5f);
  EXPECT_FALSE(DeletePopupShown()) << "the game's own stickers cannot be deleted";
  EXPECT_EQ(GameManager::Instance()->CurrentSticker(), nullptr) << "a done sticker does not start";

  SwipeToTheLastPage();
  EXPECT_EQ(page->pagedScrollRect->curPageIndex, 4);
  EXPECT_EQ(PackTitle(), "My stickers");
  EXPECT_TRUE(page->emptyState->activeInHierarchy());
  const std::string hint = Get<Text>(kMenu + "/Pages/Content/MyStickers/Empty/HintTXT")->text;
  EXPECT_NE(hint.find("Drop a drawing"), std::string::npos) << hint;
  for (const auto& slot : page->slots) EXPECT_FALSE(slot->gameObject().activeSelf());
}

TEST_F(MyStickersPageTest, AnImportIsToldOnTheToastItsStickerPlaysAndALongPressDeletesItFromTheWallToo) {
  Start();
  ImportAndWait("cells.png");
  EXPECT_NE(page->toastTXT->text.find("ready"), std::string::npos) << page->toastTXT->text;
  SwipeToTheLastPage();
  LevelSlot* slot = page->GetSlot(0);
  ASSERT_TRUE(slot->gameObject().activeInHierarchy());
  EXPECT_FALSE(page->emptyState->activeSelf());
  ASSERT_NE(slot->stickerLine->sprite, nullptr);
  EXPECT_EQ(slot->stickerLine->sprite->name, "MySticker1_Lines");
  EXPECT_FALSE(slot->checkmarkUIE->IsVisible());

  // A long press asks; KEEP keeps it.
  driver.Hold(CentreOf(kMenu + "/Pages/Content/MyStickers/Slot0"), 1);
  StepFor(0.5f);
  ASSERT_TRUE(DeletePopupShown());
  EXPECT_EQ(GameManager::Instance()->CurrentSticker(), nullptr) << "the press that asked starts nothing";
  driver.Tap(CentreOf("ScreensCanvas/Screens/DeleteStickerPUP/Panel/KeepBTN"));
  StepFor(0.5f);
  EXPECT_FALSE(DeletePopupShown());
  EXPECT_EQ(store().GetString(ImportedStickers::kSaveKey, ""), "1");

  // A tap plays it, and its end leaves it on the wall, its slot done.
  driver.Tap(CentreOf(kMenu + "/Pages/Content/MyStickers/Slot0"));
  StepFor(0.2f);
  GameManager& game = *GameManager::Instance();
  EXPECT_EQ(game.GetCurrentPlayerSticker(), "MySticker1");
  ASSERT_NE(game.CurrentSticker(), nullptr);
  StickingSurface& wall = *game.GetCurrentChapterStickingSurface();
  game.CurrentSticker()->transform().SetParent(&wall.transform(), true);
  wall.StickSticker(*game.CurrentSticker(), game.GetCurrentLevelNumber());
  game.OnCurrentLevelCompleted();
  game.StickerLevelComplete();
  StepFor(2);
  EXPECT_TRUE(slot->checkmarkUIE->IsVisible());
  EXPECT_EQ(store().GetString("STICKER_PACK_STATE_0", ""), "2,1,1,1,1,1,1,1,1,1,1,1");

  // Deleting it takes its files, its entry and its place on the wall.
  driver.Hold(CentreOf(kMenu + "/Pages/Content/MyStickers/Slot0"), 1);
  StepFor(0.5f);
  ASSERT_TRUE(DeletePopupShown());
  driver.Tap(CentreOf("ScreensCanvas/Screens/DeleteStickerPUP/Panel/DeleteBTN"));
  StepFor(0.5f);
  EXPECT_FALSE(DeletePopupShown());
  EXPECT_EQ(store().GetString(ImportedStickers::kSaveKey, ""), "");
  EXPECT_FALSE(std::filesystem::exists(data.path() / "MyStickers/Stickers/MySticker1.template.json"));
  EXPECT_FALSE(wall.Holds("MySticker1"));
  for (int i = 0; i < wall.transform().childCount(); ++i)
    EXPECT_NE(wall.transform().GetChild(i)->gameObject().name.rfind("MySticker1", 0), 0u);
  EXPECT_FALSE(slot->gameObject().activeSelf());
  EXPECT_TRUE(page->emptyState->activeInHierarchy());

  // A file that is no picture is refused on the toast, and nothing appears.
  ImportAndWait("notes.png");
  EXPECT_NE(page->toastTXT->text.find("not a picture"), std::string::npos) << page->toastTXT->text;
  EXPECT_TRUE(page->emptyState->activeInHierarchy());
}

}  // namespace
}  // namespace Engine::Testing
