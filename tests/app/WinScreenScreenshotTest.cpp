// The win menu of the main scene in a real window: the gift bar drawn filled as far as the level
// brought it while it fills, the rest of it still empty, and the multiplied-reward button drawn in
// its green with the white play icon and its draining fill.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/rewards/WinScreen.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kTolerance = 14;  // per channel, of 255
const Color32 kBarFill{0x69, 0xDB, 0x7C, 255};
const Color32 kBarEmpty{0xDE, 0xE2, 0xE6, 255};
const Color32 kOfferFace{0x69, 0xDB, 0x7C, 255};
const Color32 kWhite{255, 255, 255, 255};

class WinScreenScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    window_.Run(0.5f);
    win_ = GameManager::Instance()->winScreen.get();
    ASSERT_NE(win_, nullptr);
  }
  Rect Screen(const Component& part) const {
    return part.gameObject().GetComponent<RectTransform>()->screenRect();
  }
  // A point of `rect` at shares `u`, `v` of its width and height from its bottom-left corner.
  static vec2 At(const Rect& rect, float u, float v) { return rect.min() + rect.size() * vec2(u, v); }

  GameWindow window_;
  WinScreen* win_ = nullptr;
};

TEST_F(WinScreenScreenshotTest, TheGiftBarFillsAndTheOfferShowsItsPlayIconAndFill) {
  win_->Display(4, 25);  // the first gift needs three levels: this one brings the bar to a third
  window_.Run(2.6f);     // the bar fills from 2 s to 3 s
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  const float fill = win_->giftFillerIMG->fillAmount;
  ASSERT_GT(fill, 0.05f);
  ASSERT_LT(fill, 0.3f) << "still filling";
  const Rect bar = Screen(*win_->giftFillerIMG);
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, At(bar, fill * 0.5f, 0.5f)), kBarFill, kTolerance));
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, At(bar, 0.85f, 0.5f)), kBarEmpty, kTolerance));

  const Rect offer = Screen(*win_->multiRewardBTN);
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, At(offer, 0.35f, 0.8f)), kOfferFace, kTolerance));
  const Rect icon = window_.scene()
                        .Find("ScreensCanvas/Screens/WinMenu/MultiRewardBTN/Face/PlayIcon")
                        ->GetComponent<RectTransform>()
                        ->screenRect();
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, At(icon, 0.15f, 0.5f)), kWhite, kTolerance));
  const Rect drain = Screen(*win_->multiRewardProgres);
  const float left = win_->multiRewardProgres->fillAmount;
  ASSERT_GT(left, 0.1f);
  ASSERT_LT(left, 0.95f) << "draining";
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, At(drain, left * 0.5f, 0.5f)), kWhite, kTolerance));
  EXPECT_FALSE(GameWindow::Near(GameWindow::PixelAt(*shot, At(drain, (1 + left) * 0.5f, 0.5f)), kWhite, 30))
      << "the drained part shows the button through";
}

}  // namespace
}  // namespace Engine::Testing
