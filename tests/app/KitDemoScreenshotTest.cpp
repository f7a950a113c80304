// The kit demo in a real window: once the guide has spoken, both bars show their coin and gem with the
// starting values beside them and the bubble holds the typed words; after a gem gain the gems are
// drawn on their way up from the button, and a refused spending shows its coral banner.
#include <gtest/gtest.h>

#include <string>

#include "app/KitDemo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/casual/currency/KeloCManagerDemo.h"
#include "kit/casual/currency/KeloCurrencyManager.h"
#include "platform/UiPalette.h"
#include "tests/app/support/GameWindow.h"

namespace Engine::Testing {
namespace {

using KeloCasualGameKit::KeloCurrencyManager;

constexpr int kTolerance = 12;  // per channel, of 255

bool IsGold(Color32 c) {
  return c.r > 200 && c.g > 130 && c.b < 90;
}
bool IsGemBlue(Color32 c) {
  return c.b > 200 && c.b > c.r + 80;
}

class KitDemoScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    bool loaded = false;
    window_.runtime().SetSceneLoader([&loaded](Scene& scene) { loaded = KitDemo::Build(scene); });
    window_.runtime().LoadScene();
    ASSERT_TRUE(loaded);
    manager_ = KeloCurrencyManager::Instance();
    demo_ = window_.scene().Find("KitDemo")->GetComponent<KeloCasualGameKit::KeloCManagerDemo>();
  }
  RectTransform& Rect(const std::string& path) {
    return *window_.scene().Find(path)->GetComponent<RectTransform>();
  }
  vec2 BarIcon(int currency) {
    return manager_->currencyReferences[currency]
        .Bar->GetIcon()
        ->gameObject()
        .GetComponent<RectTransform>()
        ->PivotScreenPosition();
  }

  GameWindow window_;
  KeloCurrencyManager* manager_ = nullptr;
  KeloCasualGameKit::KeloCManagerDemo* demo_ = nullptr;
};

TEST_F(KitDemoScreenshotTest, BothBarsShowTheirIconAndValueAndTheBubbleHoldsTheGuidesWords) {
  window_.Run(3.5f);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(IsGold(GameWindow::PixelAt(*shot, BarIcon(0) + vec2(0, 12)))) << "the coin's face";
  EXPECT_TRUE(IsGemBlue(GameWindow::PixelAt(*shot, BarIcon(1)))) << "the gem";
  EXPECT_EQ(manager_->currencyReferences[0].Bar->numberTXT->text, "250");
  EXPECT_EQ(manager_->currencyReferences[1].Bar->numberTXT->text, "30");
  // Ink among the bubble's white: the typed words are drawn.
  const Engine::Rect bubble = Rect("KitCanvas/Guide/Bubble/Face/Text").screenRect();
  int ink = 0, white = 0;
  for (float y = bubble.y; y < bubble.y + bubble.height; y += 3) {
    for (float x = bubble.x; x < bubble.x + bubble.width; x += 3) {
      const Color32 c = GameWindow::PixelAt(*shot, {x, y});
      ink += GameWindow::Near(c, Color32(UiPalette::kInk), 40);
      white += GameWindow::Near(c, Color32(kWhite), 4);
    }
  }
  EXPECT_GT(ink, 150) << "the words";
  EXPECT_GT(white, ink * 3) << "on the bubble's white";
}

TEST_F(KitDemoScreenshotTest, GemsFlyUpFromTheirButtonAndARefusedSpendingShowsItsBanner) {
  window_.Run(0.5f);
  demo_->AddCurrencyWithAnimation(1);
  demo_->ConsumeCurrencyInstantly(0);
  demo_->ConsumeCurrencyInstantly(0);
  demo_->ConsumeCurrencyInstantly(0);  // 250 coins pay twice, not three times
  window_.Run(0.8f);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  const float from = Rect("KitCanvas/Cards/GemCard/EarnBTN").PivotScreenPosition().y;
  int drawn = 0, between = 0;
  for (const auto& icon : manager_->currencyReferences[1].AnimationIconsPool) {
    if (!icon->myUIE->IsVisible()) continue;
    const vec2 at = icon->gameObject().GetComponent<RectTransform>()->PivotScreenPosition();
    drawn += IsGemBlue(GameWindow::PixelAt(*shot, at));
    between += at.y > from + 20 && at.y < BarIcon(1).y - 20;
  }
  EXPECT_GE(drawn, 3) << "the gems in flight are drawn as gems";
  EXPECT_GE(between, 1) << "at least one is well on its way";
  const vec2 banner = Rect("KitCanvas/OutOfCoins/Banner/Face").screenRect().center();
  EXPECT_TRUE(GameWindow::Near(GameWindow::PixelAt(*shot, banner + vec2(0, 22)), Color32(UiPalette::kCoral),
                               kTolerance))
      << "the coral banner above its label";
  EXPECT_EQ(manager_->currencyReferences[0].Bar->numberTXT->text, "50");
}

}  // namespace
}  // namespace Engine::Testing
