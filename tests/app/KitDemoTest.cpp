// The kit demo (`--demo kit`) loaded from the build's content folder, headless, and tapped through
// with injected pointer events: its two currencies, their buttons, the out-of-currency banners, the
// flying icons and the typewriter.
#include "app/KitDemo.h"

#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/casual/currency/KeloCurrencyManager.h"
#include "kit/casual/text/Typewriter.h"
#include "tests/app/support/MainSceneFixture.h"

namespace Engine::Testing {
namespace {

using KeloCasualGameKit::KeloCurrencyManager;

constexpr const char* kCards = "KitCanvas/Cards/";

// Each test calls Load itself instead of relying on SetUp, so that it can first put saved values
// in the store.
class KitDemoTest : public MainSceneFixture {
 protected:
  void Load() {
    Screen::Set(540, 960);
    ASSERT_TRUE(KitDemo::Build(scene()));
    EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
    Step();
    manager = KeloCurrencyManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // The number as the bar displays it, which can lag behind the stored value while it counts.
  std::string Shown(int currency) { return manager->currencyReferences[currency].Bar->numberTXT->text; }
  bool BannerShown(const std::string& group) {
    return Get<UiElement>("KitCanvas/" + group + "/Banner")->IsVisible();
  }
  // Taps a card's button where it is drawn and lets the press settle.
  void TapButton(const std::string& card, const std::string& button) {
    // The tap goes through pointer input at the button's current screen position rather than
    // through Click(), so the layout and the hit test are covered as well.
    const Rect where = Get<RectTransform>(kCards + card + "/" + button)->screenRect();
    Tap(where.center());
    Step();
  }

  KeloCurrencyManager* manager = nullptr;
};

TEST_F(KitDemoTest, AFreshInstallShowsBothCurrenciesAndTheGuideTypesItsWords) {
  Load();
  EXPECT_EQ(manager->curencySettings->Currencies.size(), 2u);
  EXPECT_EQ(Shown(0), "250");
  EXPECT_EQ(Shown(1), "30");
  auto* guide = Get<KeloCasualGameKit::Typewriter>("KitCanvas/Guide/Bubble/Face/Text");
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->uiText->text, "") << "nothing before the first letter";
  // One second catches the guide in mid-sentence: more than 10 characters typed, but not all. The
  // words must be complete 3.5 s after loading.
  StepFor(1.0f);
  EXPECT_GT(guide->uiText->text.size(), 10u);
  EXPECT_LT(guide->uiText->text.size(), guide->textToType.size());
  StepFor(2.5f);
  EXPECT_EQ(guide->uiText->text, guide->textToType);
}

TEST_F(KitDemoTest, SavedValuesShowFromTheFirstFrame) {
  // Only the first currency is saved, so the second must still fall back to its starting 30.
  store().SetInt("CURRENCY_0", 999);
  Load();
  EXPECT_EQ(Shown(0), "999");
  EXPECT_EQ(Shown(1), "30");
}

TEST_F(KitDemoTest, TheButtonsEarnAndSpendEachCurrencyAndSaveIt) {
  Load();
  TapButton("CoinCard", "AddBTN");
  // The -1 default cannot be mistaken for a balance, so it would reveal a key that was never
  // written. The coins go 250 + 100 = 350, then back to 250 and down to 150 with the two
  // spendings.
  EXPECT_EQ(store().GetInt("CURRENCY_0", -1), 350);
  EXPECT_EQ(Shown(0), "350");
  TapButton("CoinCard", "SpendNowBTN");
  EXPECT_EQ(store().GetInt("CURRENCY_0", -1), 250);
  EXPECT_EQ(Shown(0), "250");
  TapButton("CoinCard", "SpendBTN");
  // The spending is saved at once and only the displayed number waits, so leaving during the
  // countdown would not lose it.
  EXPECT_EQ(store().GetInt("CURRENCY_0", -1), 150);
  EXPECT_EQ(Shown(0), "250") << "the number counts down after its wait";
  StepFor(1.5f);
  EXPECT_EQ(Shown(0), "150");
  EXPECT_FALSE(BannerShown("OutOfCoins"));
}

TEST_F(KitDemoTest, SpendingGemsThatAreNotThereShowsTheirBannerForAMoment) {
  Load();
  TapButton("GemCard", "SpendNowBTN");
  // The 30 gems do not cover the price. The key stays absent because neither the refusal nor
  // showing the starting value writes it.
  EXPECT_EQ(store().GetInt("CURRENCY_1", -1), -1) << "nothing stored";
  EXPECT_TRUE(BannerShown("OutOfGems"));
  EXPECT_FALSE(BannerShown("OutOfCoins"));
  StepFor(2.5f);
  EXPECT_FALSE(BannerShown("OutOfGems")) << "it goes by itself";
}

TEST_F(KitDemoTest, EarningFliesGemsFromTheButtonUpToTheirBar) {
  Load();
  TapButton("GemCard", "EarnBTN");
  // The full gain, 30 + 100, is stored before a single icon has landed.
  EXPECT_EQ(store().GetInt("CURRENCY_1", -1), 130);
  // Late enough for the first icon to have left the button, early enough that none has reached the
  // bar.
  StepFor(0.35f);
  const auto& icons = manager->currencyReferences[1].AnimationIconsPool;
  const vec2 button = Get<RectTransform>(std::string(kCards) + "GemCard/EarnBTN")->PivotScreenPosition();
  const vec2 bar = manager->currencyReferences[1]
                       .Bar->GetIcon()
                       ->gameObject()
                       .GetComponent<RectTransform>()
                       ->PivotScreenPosition();
  int flying = 0;
  for (const auto& icon : icons) flying += icon->IsFlying();
  EXPECT_EQ(flying, 10) << "100 gems at 10 an icon";
  const vec2 first = icons[0]->gameObject().GetComponent<RectTransform>()->PivotScreenPosition();
  // Screen y grows upwards, so an icon in flight lies above the button and below the bar.
  EXPECT_GT(first.y, button.y) << "on its way up";
  EXPECT_LT(first.y, bar.y);
  // With the 0.35 s already run this makes 3.35 s, just past the end of the count.
  StepFor(3.0f);  // the last icon lands at 2.5 s, the count ends at 3.2 s
  EXPECT_EQ(Shown(1), "130");
  for (const auto& icon : icons) EXPECT_FALSE(icon->IsFlying());
}

}  // namespace
}  // namespace Engine::Testing
