// The level selection of the real main scene in a real window, checked by pixels: a page in the
// middle of the game shows coloured stickers with their checkmarks, line drawings still to colour and
// a special sticker's cover, the next page its locks; after the win that opens that page the locks go
// one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/levelselection/LevelSelection.h"
#include "game/peeling/StickerPeeling.h"
#include "platform/UiPalette.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kTolerance = 12;  // per channel, of 255
const char* const kMenu = "ScreensCanvas/Screens/LevelSelectionMenu";

class LevelSelectionScreenshotTest : public ::testing::Test {
 protected:
  // A returning player whose first pack has `completed` stickers done: the screen opens at once.
  void Start(int completed) {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    KeyValueStore& store = window_.runtime().store();
    std::string pack;
    for (int i = 0; i < 12; ++i) pack += std::string(i ? "," : "") + (i < completed ? "2" : "1");
    store.SetString("STICKER_PACK_STATE_0", pack);
    store.SetInt("COMPLETED_STICKERS_COUNT", completed);
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    window_.Run(1);
    selection_ = window_.scene().Find(kMenu)->GetComponent<LevelSelection>();
    ASSERT_NE(selection_, nullptr);
  }

  Rect RectOf(const std::string& path) {
    return window_.scene().Find(std::string(kMenu) + "/" + path)->GetComponent<RectTransform>()->screenRect();
  }
  Rect SlotRect(int index, const std::string& part = "") {
    const std::string pack =
        "Pages/Content/Pack" + std::to_string(index / 12) + "/Slot" + std::to_string(index);
    return RectOf(part.empty() ? pack : pack + "/" + part);
  }
  // The pixel at a point of a rectangle given in fractions of it from its bottom-left corner.
  static Color32 At(const Texture& shot, const Rect& rect, vec2 fraction) {
    return GameWindow::PixelAt(shot, rect.min() + rect.size() * fraction);
  }
  // How much of a rectangle is drawn in strong colours (the coloured artwork), not white, grey or ink.
  static float ColouredShare(const Texture& shot, const Rect& rect) {
    int coloured = 0, samples = 0;
    for (float y = rect.y; y < rect.yMax(); y += 2) {
      for (float x = rect.x; x < rect.xMax(); x += 2, ++samples) {
        const Color32 c = GameWindow::PixelAt(shot, {x, y});
        coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
      }
    }
    return samples ? static_cast<float>(coloured) / static_cast<float>(samples) : 0;
  }
  // The padlock's sunflower body, a little below the slot's middle.
  static bool ShowsLock(const Texture& shot, const Rect& slot) {
    return GameWindow::Near(At(shot, slot, {0.57f, 0.41f}), Color32(UiPalette::kSunflower), kTolerance);
  }
  void TapButton(const std::string& path) {
    const vec2 at = RectOf(path).center();
    Input::QueueEvent({PointerAction::Press, at, PointerSource::Mouse, 0});
    window_.Run(GameWindow::kFrame);
    Input::QueueEvent({PointerAction::Release, at, PointerSource::Mouse, 0});
    window_.Run(GameWindow::kFrame);
  }

  GameWindow window_;
  LevelSelection* selection_ = nullptr;
};

TEST_F(LevelSelectionScreenshotTest, AMidGamePageShowsColouredStickersCheckmarksAndTheNextPageItsLocks) {
  Start(5);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const float coloured = ColouredShare(*shot, SlotRect(i, "Lines"));
    if (i == 7) continue;  // the special sticker, under its cover
    if (i < 5) {
      EXPECT_GT(coloured, 0.2f) << "a completed sticker shows its artwork";
      // The checkmark's mint disc, under its tick.
      EXPECT_TRUE(GameWindow::Near(At(*shot, SlotRect(i, "Check"), {0.5f, 0.2f}), Color32(UiPalette::kMint),
                                   kTolerance));
    } else {
      EXPECT_LT(coloured, 0.02f) << "a sticker still to play shows its line drawing";
      EXPECT_FALSE(ShowsLock(*shot, SlotRect(i)));
    }
  }
  EXPECT_TRUE(GameWindow::Near(At(*shot, SlotRect(7), {0.15f, 0.5f}), Color32(UiPalette::kLilac), kTolerance))
      << "the special sticker waits under its cover";
  TapButton("NextPageBTN");
  window_.Run(0.5f);
  shot = window_.Frame();
  ASSERT_TRUE(shot);
  EXPECT_EQ(selection_->curStickerPackTXT->text, "Stickers Pack #2");
  for (int i = 12; i < 24; ++i) EXPECT_TRUE(ShowsLock(*shot, SlotRect(i))) << i;
}

// The tenth completion of the first pack, played from the screen: the sticker colours in, the view
// glides to the second pack and its locks open in slot order.
TEST_F(LevelSelectionScreenshotTest, TheWinThatOpensAPackColoursTheStickerThenOpensTheLocksOneByOne) {
  Start(9);
  MainSceneDriver driver(window_.scene(), [this](float s) { window_.Run(s); });
  GameManager& game = driver.game();
  bool won = false;
  game.OnLevelCompleted.AddListener([&won](int) { won = true; });
  window_.scene().Find(std::string(kMenu) + "/Pages/Content/Pack0/Slot9")->GetComponent<Button>()->Click();
  ASSERT_EQ(game.GetCurrentStickerIndex(), 9);
  // Each section ends as a player would end it: the paper peeled off, the sticker stuck where it
  // landed, the colouring finished.
  for (int tries = 0; tries < 60 && !won; ++tries) {
    window_.Run(0.25f);
    const int index = game.levelManager->CurrentSectionIndex();
    LevelSection& section = *game.levelManager->sections[static_cast<size_t>(index)];
    if (!section.IsActive() || !section.IsControllable()) continue;
    if (auto* peeling = game.CurrentSticker()->GetComponent<StickerPeeling>(); index == 0 && peeling) {
      peeling->SetPeelValue(1.3f);
      section.FinishSection();
    } else if (index == 1) {
      const Transform* wall = &game.GetCurrentChapterStickingSurface()->transform();
      if (game.CurrentSticker()->transform().parent() == wall) driver.sticking().VerifyStick();
    } else {
      section.FinishSection();
    }
  }
  ASSERT_TRUE(won);
  game.StickerLevelComplete();
  window_.Run(1.1f);
  auto shot = window_.Frame();
  EXPECT_GT(ColouredShare(*shot, SlotRect(9, "Lines")), 0.2f) << "coloured in after 1 s";
  window_.Run(2.4f);  // 3.5 s in: the second page, its first locks open
  shot = window_.Frame();
  int open = 0;
  for (int i = 12; i < 24; ++i) {
    const bool locked = ShowsLock(*shot, SlotRect(i));
    if (!locked) {
      EXPECT_EQ(open, i - 12) << "the locks open in slot order";
      ++open;
    }
  }
  EXPECT_GE(open, 3);
  EXPECT_LE(open, 9);
  window_.Run(2);
  shot = window_.Frame();
  for (int i = 12; i < 24; ++i) EXPECT_FALSE(ShowsLock(*shot, SlotRect(i))) << i;
}

}  // namespace
}  // namespace Engine::Testing
