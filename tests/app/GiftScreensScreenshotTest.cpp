// The gift screens of the main scene in a real window: the earned gift box drawn in 3D over the
// dimmed room, between its title and its open button; then the gifted pet on its pedestal under the
// pet title, above its use button. The preview camera draws over the screen's backdrop, not under it.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/GiftsManager.h"
#include "platform/UiPalette.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kTolerance = 12;  // per channel, of 255
const vec2 kScreenCentre(GameWindow::kWidth * 0.5f, GameWindow::kHeight * 0.5f);

int Brightness(Color32 c) {
  return (c.r + c.g + c.b) / 3;
}

class GiftScreensScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    gifts_ = GiftsManager::Instance();
    ASSERT_NE(gifts_, nullptr);
    window_.Run(2.5f);  // the camera has settled on the first level's table: the room holds still
  }
  // Counts the levels of the first gift, as the win screen does, and opens its box.
  void EarnTheFirstGift() {
    bool unlocked = false;
    while (!unlocked) {
      ASSERT_TRUE(gifts_->RefreshGiftAvailable());
      gifts_->IncreaseProgress(unlocked);
    }
    gifts_->OpenGiftboxScreen();
    window_.Run(0.8f);
  }
  vec2 Centre(const std::string& path) {
    return window_.scene().Find(path)->GetComponent<RectTransform>()->PivotScreenPosition();
  }

  GameWindow window_;
  GiftsManager* gifts_ = nullptr;
};

TEST_F(GiftScreensScreenshotTest, TheGiftBoxTurnsOverTheDimmedRoomAndThenThePetStandsOnItsPedestal) {
  const vec2 corner(20, 460);  // the room (the edge of the table), clear of the screen's buttons
  auto before = window_.Frame();
  ASSERT_TRUE(before);
  EarnTheFirstGift();
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  EXPECT_LT(Brightness(GameWindow::PixelAt(*shot, corner)),
            Brightness(GameWindow::PixelAt(*before, corner)) * 0.6f)
      << "the backdrop dims the room";
  const Color32 box = GameWindow::PixelAt(*shot, kScreenCentre);
  EXPECT_GT(box.r, 170) << "the gift box is drawn over the backdrop";
  EXPECT_GT(box.r, box.b + 60);
  const vec2 open = Centre("GiftsCanvas/GiftboxScreen/FreeElements/OpenBTN/Face") - vec2(110, 0);
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, open), Color32(UiPalette::kSunflower), kTolerance));
  EXPECT_GT(Brightness(GameWindow::PixelAt(
                *shot, Centre("GiftsCanvas/GiftboxScreen/DeclineBTN/Face") - vec2(100, 0))),
            220)
      << "the decline button is cloud white";

  window_.scene().Find("GiftsCanvas/GiftboxScreen/FreeElements/OpenBTN")->GetComponent<Button>()->Click();
  window_.Run(1.0f);
  shot = window_.Frame();
  ASSERT_TRUE(shot);
  // The mint pill of the pet title, below its words.
  const vec2 title = Centre("GiftsCanvas/GiftedItemScreen/GiftTitleIMG") + vec2(75, -20);
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, title), Color32(UiPalette::kMint), kTolerance));
  // The first pet (an orange cat) stands in the middle of the glow.
  const Color32 pet = GameWindow::PixelAt(*shot, kScreenCentre + vec2(0, 130));
  EXPECT_GT(pet.r, pet.g);
  EXPECT_GT(pet.g, pet.b + 40) << "the pet's orange head, not the glow or the room";
  const vec2 use = Centre("GiftsCanvas/GiftedItemScreen/UseBTN/Face") - vec2(120, 0);
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, use), Color32(UiPalette::kSunflower), kTolerance));
}

}  // namespace
}  // namespace Engine::Testing
