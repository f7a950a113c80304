/*
 * Checks the currency manager from the outside: what it saves, what its bars show and when, and
 * what it logs. The fixture builds a CurrencyScene on the test's scene and steps one frame, after
 * which a test changes values through the manager and compares the store with the labels. Saving
 * and showing are checked apart, because an animated change is stored at once while the bar
 * follows later. Tests that need an earlier saved value write it to the store before Build, since
 * the bars take their first number on creation.
 */
#include "kit/casual/currency/KeloCurrencyManager.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/kit/casual/currency/CurrencyScene.h"
#include "tests/support/EngineFixture.h"

namespace KeloCasualGameKit::Testing {
namespace {

using Engine::LogLevel;
using Animation = CurrencyAnimation;

constexpr float kFrame = 1.0f / 64;  // a power of two, so that frame times add up exactly

class KeloCurrencyManagerTest : public Engine::Testing::EngineFixture {
 protected:
  void Build(std::vector<int> startingValues = {250, 30}) {
    currencies = std::make_unique<CurrencyScene>(scene(), std::move(startingValues));
    // Screen positions of the button and the bar icons can be relied on only after this frame.
    Step(kFrame);  // lays the canvas out
  }
  KeloCurrencyManager& manager() { return *currencies->manager; }
  // The fallback is a number that no test saves, so a missing key fails a comparison instead of
  // passing for a real value.
  int Saved(int i) { return store().GetInt(KeloCurrencyManager::ValueKey(i), -12345); }

  std::unique_ptr<CurrencyScene> currencies;
};

TEST_F(KeloCurrencyManagerTest, AFreshInstallShowsEachCurrencysStartingValue) {
  Build({250, 30});
  EXPECT_EQ(currencies->Shown(0), "250");
  EXPECT_EQ(currencies->Shown(1), "30");
  // Showing a starting value does not write it; a key appears with the first change, and only for
  // the currency changed.
  EXPECT_FALSE(store().HasKey("CURRENCY_0"));
  EXPECT_EQ(manager().GetCurrencyValue(1), 30);

  manager().AddCurrencyValue(0, 100);
  EXPECT_EQ(store().GetInt("CURRENCY_0", -1), 350);
  EXPECT_EQ(currencies->Shown(0), "350");
  EXPECT_FALSE(store().HasKey("CURRENCY_1"));
}

TEST_F(KeloCurrencyManagerTest, SavedValuesShowFromTheFirstFrameAndHiddenChangesLeaveTheBar) {
  store().SetInt("CURRENCY_1", 77);
  Build({250, 30});
  EXPECT_EQ(currencies->Shown(1), "77");
  // The last argument hides the change: the value is stored but the label stays as it was until
  // UpdateCurrencyVisuals is called.
  manager().SetCurrencyValue(1, 5, true);
  manager().AddCurrencyValue(0, 5, true);
  EXPECT_EQ(Saved(1), 5);
  EXPECT_EQ(Saved(0), 255);
  EXPECT_EQ(currencies->Shown(1), "77");
  EXPECT_EQ(currencies->Shown(0), "250");
  manager().UpdateCurrencyVisuals(1);
  EXPECT_EQ(currencies->Shown(1), "5");
}

TEST_F(KeloCurrencyManagerTest, ConsumingSucceedsDownToZeroAndRefusesBeyondWhatIsHeld) {
  struct Case {
    int held, consumed;
    bool asked, succeeds, groupShown;
    int saved;
  };
  // 100 held against 150 is refused with and without the pop-up, and the saved 100 stays. Taking
  // exactly 100 succeeds and leaves 0, so the limit is inclusive; taking 40 leaves 60.
  const Case cases[] = {{100, 150, true, false, true, 100},
                        {100, 150, false, false, false, 100},
                        {100, 100, true, true, false, 0},
                        {100, 40, true, true, false, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.consumed) + (c.asked ? " with the pop-up" : " without"));
    // Comes before Build, so that the new manager starts from the held amount rather than the
    // starting value.
    store().SetInt("CURRENCY_0", c.held);
    Build();
    EXPECT_EQ(manager().ConsumeCurrency(0, c.consumed, c.asked), c.succeeds);
    EXPECT_EQ(Saved(0), c.saved);
    EXPECT_EQ(currencies->Shown(0), std::to_string(c.saved));
    EXPECT_EQ(currencies->outOfCurrency(0).IsVisible(), c.groupShown);
    EXPECT_FALSE(currencies->outOfCurrency(1).IsVisible()) << "only the short currency's group";
    // Removes this case's manager and bars so that the next Build starts with an empty scene. The
    // saved value is replaced at the top of the loop.
    scene().Clear();
  }
}

TEST_F(KeloCurrencyManagerTest, CanPayCoinsTellsWithoutTakingAndShowsTheGroupOnlyWhenAsked) {
  Build({100, 30});
  EXPECT_TRUE(manager().CanPayCoins(0, 100));
  // One more than the 100 held is already too much, while exactly 100 can be paid.
  EXPECT_FALSE(manager().CanPayCoins(0, 101));
  EXPECT_FALSE(currencies->outOfCurrency(0).IsVisible());
  EXPECT_FALSE(manager().CanPayCoins(0, 101, true));
  EXPECT_TRUE(currencies->outOfCurrency(0).IsVisible());
  EXPECT_EQ(manager().GetCurrencyValue(0), 100);
  EXPECT_FALSE(store().HasKey("CURRENCY_0"));
}

TEST_F(KeloCurrencyManagerTest, ARefusedConsumptionWithNoGroupSetShowsNothingAndStoresNothing) {
  Build({100, 30});
  // The pop-up is asked for below although there is no group to show, which must neither break the
  // call nor change its result.
  manager().currencyReferences[0].OutOfCurrencyUIEGOverride = nullptr;
  EXPECT_FALSE(manager().ConsumeCurrency(0, 150, Animation::NumberIncrease, true));
  EXPECT_FALSE(store().HasKey("CURRENCY_0"));
  // Waits long enough for a count to have altered the label, had the refused call started one.
  StepFor(1.2f, kFrame);
  EXPECT_EQ(currencies->Shown(0), "100");
}

// 35 units with the defaults: 4 icons leave 0, 0.2, 0.4 and 0.6 s after the wait (each shows there,
// then flies), and the number counts from 0.7 s to 2.0 s.
TEST_F(KeloCurrencyManagerTest, FeedingUnitsFliesOneIconPerTenAndCountsWhileTheyArrive) {
  Build({100, 30});
  const float start = Engine::Time::time();
  manager().AddCurrencyValue(0, 35, Animation::FeedCurrencyUnits, 0, currencies->button);
  EXPECT_EQ(Saved(0), 135) << "stored at once";
  // -1 means not seen yet, here and for the two count times, so each check below records only the
  // first frame in which its event is seen.
  std::vector<float> shownAt(10, -1);
  float countStart = -1, countEnd = -1;
  while (Engine::Time::time() - start < 2.5f) {
    Step(kFrame);
    const float now = Engine::Time::time() - start;
    for (size_t k = 0; k < shownAt.size(); ++k) {
      if (shownAt[k] < 0 && currencies->flyingIcon(0, k).myUIE->IsVisible()) shownAt[k] = now;
    }
    const float scale = currencies->bar(0).numberTXT->transform().localScale.x;
    // A label larger than its normal size is the sign that the count has begun, as the text itself
    // may not change in the first frames.
    if (countStart < 0 && scale > 1) countStart = now;
    if (countEnd < 0 && currencies->Shown(0) == "135") countEnd = now;
  }
  // The tolerance of 2.5 frames is about 0.04 s, well below the 0.2 s between two icons, so icons
  // leaving out of turn would fail.
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(shownAt[k], 0.2f * k, 2.5f * kFrame) << "icon " << k;
  for (size_t k = 4; k < shownAt.size(); ++k) EXPECT_LT(shownAt[k], 0) << "icon " << k << " stays";
  EXPECT_NEAR(countStart, 0.7f, 2.5f * kFrame);
  EXPECT_NEAR(countEnd, 2.0f, 2.5f * kFrame);
  EXPECT_EQ(currencies->bar(0).numberTXT->transform().localScale.x, 1);
}

TEST_F(KeloCurrencyManagerTest, FlyingIconsLeaveTheSpawnPointAndLandOnTheBarsIcon) {
  Build();
  manager().AddCurrencyValue(1, 5, Animation::FeedCurrencyUnits, 0, currencies->button);
  // At 0.1 s the single icon is shown but has not begun to move, so it must still stand on the
  // button.
  StepFor(0.1f, kFrame);
  auto* icon = currencies->flyingIcon(1, 0).gameObject().GetComponent<RectTransform>();
  const vec2 from = currencies->button->PivotScreenPosition();
  EXPECT_NEAR(icon->PivotScreenPosition().x, from.x, 0.01f);
  EXPECT_NEAR(icon->PivotScreenPosition().y, from.y, 0.01f);
  // 0.9 s in all, enough for the icon to have arrived at the bar.
  StepFor(0.8f, kFrame);
  const vec2 to = currencies->BarIconPixel(1);
  EXPECT_NEAR(icon->PivotScreenPosition().x, to.x, 0.01f);
  EXPECT_NEAR(icon->PivotScreenPosition().y, to.y, 0.01f);
  EXPECT_FALSE(currencies->flyingIcon(1, 1).IsFlying()) << "5 of 10 per icon fly one icon";
}

TEST_F(KeloCurrencyManagerTest, AThousandFliesTheMostIcons) {
  Build();
  // 1000 units at 10 per icon would be 100 icons; the count is capped at 10, which is also the
  // size of the pool.
  manager().AddCurrencyValue(0, 1000, Animation::FeedCurrencyUnits);
  Step(kFrame);
  for (size_t k = 0; k < 10; ++k) EXPECT_TRUE(currencies->flyingIcon(0, k).IsFlying()) << k;
}

TEST_F(KeloCurrencyManagerTest, IconCountsAreAtLeastOneAndAtMostTheMaximum) {
  struct Case {
    float unitValue;
    int value, icons;
  };
  // 35 by 10 is 3.5 and gives 4 icons, while 40 by 10 is exactly 4 and gets no extra one. Nothing
  // or a negative value still gives 1. A unit value of 0 gives the maximum of 10 instead of a
  // division by zero, and 10 by 2.5 gives 4.
  for (const Case& c : {Case{10, 5, 1}, Case{10, 35, 4}, Case{10, 40, 4}, Case{10, 1000, 10}, Case{10, 0, 1},
                        Case{10, -50, 1}, Case{0, 5, 10}, Case{2.5f, 10, 4}}) {
    Currency currency;
    currency.UnitValue = c.unitValue;
    EXPECT_EQ(currency.UnitCount(c.value), c.icons) << c.value << " by " << c.unitValue;
  }
}

TEST_F(KeloCurrencyManagerTest, AnAnimatedConsumptionStoresAtOnceAndCountsDownInRedAfterItsWait) {
  Build({250, 30});
  // The result and the saved 250 - 100 = 150 are there at once; the wait of 0.5 s delays only the
  // label.
  EXPECT_TRUE(manager().ConsumeCurrency(0, 100, Animation::NumberIncrease, true, 0.5f));
  EXPECT_EQ(Saved(0), 150);
  StepFor(0.45f, kFrame);
  EXPECT_EQ(currencies->Shown(0), "250") << "still waiting";
  // 1.05 s after the call the count is under way. Only its bounds are checked, because the exact
  // number depends on the frame.
  StepFor(0.6f, kFrame);
  const int halfway = std::stoi(currencies->Shown(0));
  EXPECT_GT(halfway, 150);
  EXPECT_LT(halfway, 250);
  EXPECT_EQ(currencies->bar(0).numberTXT->color, Engine::Color(1, 0, 0, 1)) << "counting down";
  StepFor(0.5f, kFrame);
  EXPECT_EQ(currencies->Shown(0), "150");
}

TEST_F(KeloCurrencyManagerTest, NoneAndCustomStoreButLeaveTheBar) {
  Build({250, 30});
  manager().AddCurrencyValue(0, 10, Animation::None);
  manager().AddCurrencyValue(0, 10, Animation::Custom);
  StepFor(1.5f, kFrame);
  // Both additions are saved, 250 + 10 + 10 = 270, though the label never moves.
  EXPECT_EQ(Saved(0), 270);
  EXPECT_EQ(currencies->Shown(0), "250");
}

TEST_F(KeloCurrencyManagerTest, AnIndexOutsideTheSettingsLogsAndChangesNothing) {
  Build({250, 30});
  // With two currencies the valid indexes are 0 and 1. The cases try 2, 7 and -1, one for each
  // kind of call, and even a price of 0 cannot be paid from a currency that does not exist.
  const std::vector<std::pair<const char*, std::function<void(KeloCurrencyManager&)>>> cases = {
      {"get", [](KeloCurrencyManager& m) { EXPECT_EQ(m.GetCurrencyValue(2), -1); }},
      {"set", [](KeloCurrencyManager& m) { m.SetCurrencyValue(-1, 3); }},
      {"add", [](KeloCurrencyManager& m) { m.AddCurrencyValue(2, 3); }},
      {"add animated", [](KeloCurrencyManager& m) { m.AddCurrencyValue(2, 3, Animation::NumberIncrease); }},
      {"consume", [](KeloCurrencyManager& m) { EXPECT_FALSE(m.ConsumeCurrency(2, 3)); }},
      {"pay", [](KeloCurrencyManager& m) { EXPECT_FALSE(m.CanPayCoins(7, 0)); }},
      {"pop-up", [](KeloCurrencyManager& m) { m.ShowOutOfCurrencyPopup(2); }},
  };
  for (const auto& [name, operation] : cases) {
    SCOPED_TRACE(name);
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    operation(manager());
    // Exactly one new error per call. It is an ASSERT because the next line reads the last log
    // line, which must exist.
    ASSERT_EQ(LogLines(LogLevel::Error).size(), errorsBefore + 1);
    EXPECT_NE(LogLines(LogLevel::Error).back().find("has 2 currencies"), std::string::npos);
  }
  EXPECT_FALSE(store().HasKey("CURRENCY_2"));
  EXPECT_FALSE(store().HasKey("CURRENCY_-1"));
}

TEST_F(KeloCurrencyManagerTest, ANegativeConsumptionIsRefusedRatherThanPaidOut) {
  Build({250, 30});
  // Plain subtraction would turn -100 into a gain of 100, so the call has to fail before anything
  // is stored.
  EXPECT_FALSE(manager().ConsumeCurrency(0, -100));
  EXPECT_FALSE(store().HasKey("CURRENCY_0"));
  EXPECT_TRUE(ErrorMentions("positive number"));
}

TEST_F(KeloCurrencyManagerTest, ADamagedSavedValueReadsAsTheStartingValueUntilItIsSetAgain) {
  store().SetString("CURRENCY_0", "lots");
  Build({250, 30});
  EXPECT_EQ(currencies->Shown(0), "250");
  EXPECT_EQ(manager().GetCurrencyValue(0), 250);
  // The value has been read for the bar and again by GetCurrencyValue, yet the damage is logged a
  // single time.
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u) << "once per run";
  EXPECT_EQ(store().GetString("CURRENCY_0", ""), "lots") << "nothing is overwritten by reading";
  // The sum starts from the fallback, 250 + 10 = 260, and saving it replaces the unreadable text.
  manager().AddCurrencyValue(0, 10);
  EXPECT_EQ(Saved(0), 260);

  store().SetFloat("CURRENCY_1", 30.5f);  // a float equal to nothing the int could be
  // Cutting 30.5 down to an int would give 30 as well, so it is the logged error below that shows
  // the value was not accepted.
  EXPECT_EQ(manager().GetCurrencyValue(1), 30);
  EXPECT_TRUE(ErrorMentions("CURRENCY_1"));
}

TEST_F(KeloCurrencyManagerTest, ASavedValueEqualToTheStartingValueIsNoDamage) {
  // The saved number equals what a failed read would fall back to, so the manager must not take
  // that result alone as a sign of damage.
  store().SetInt("CURRENCY_0", 250);
  Build({250, 30});
  EXPECT_EQ(manager().GetCurrencyValue(0), 250);
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(KeloCurrencyManagerTest, SumsBeyondTheSavedRangeStopAtItsEnd) {
  Build({250, 30});
  manager().SetCurrencyValue(0, std::numeric_limits<int>::max() - 5);
  // The sum would pass the largest int by 95. It stops at that limit, with a warning, rather than
  // wrapping round to a negative amount.
  manager().AddCurrencyValue(0, 100);
  EXPECT_EQ(Saved(0), std::numeric_limits<int>::max());
  EXPECT_TRUE(Mentions(LogLevel::Warning, "beyond what is saved"));
}

TEST_F(KeloCurrencyManagerTest, TheLatestManagerIsTheInstance) {
  Build({250, 30});
  EXPECT_EQ(KeloCurrencyManager::Instance(), &manager());
  // Created beside the first manager, which is still in the scene, so the newer one has to take
  // over as the instance.
  CurrencyScene second(scene(), std::vector<int>{5});
  EXPECT_EQ(KeloCurrencyManager::Instance(), second.manager);
}

TEST_F(KeloCurrencyManagerTest, MissingReferencesAreNamedOnCreationAndTheValuesStillKept) {
  CurrencyScene few(scene(), std::vector<int>{5}, 3);
  EXPECT_TRUE(ErrorMentions("3 icons in its AnimationIconsPool for a UnitsMaxCount of 10"));
  scene().Clear();

  auto settings = std::make_shared<KeloCurrencySettings>();
  // Two default currencies: their names are empty, hence the '' in the message expected below, and
  // they start at 0.
  settings->Currencies.resize(2);
  // No construction scope is open here, so the manager is checked as soon as it is added, before
  // settings could be assigned.
  auto* bare = scene().CreateObject("Bare")->AddComponent<KeloCurrencyManager>();
  EXPECT_TRUE(ErrorMentions("has no curencySettings"));
  {
    Engine::Scene::ConstructionScope building(scene());
    bare = scene().CreateObject("Short")->AddComponent<KeloCurrencyManager>();
    bare->curencySettings = settings;
    // One reference for two currencies, and that one is left without a bar, so both kinds of gap
    // are covered.
    bare->currencyReferences.resize(1);
  }
  EXPECT_TRUE(ErrorMentions("has 1 currencyReferences for 2 currencies"));
  EXPECT_TRUE(ErrorMentions("Currency 0 '' of KeloCurrencyManager 'Short' has no Bar"));
  // Currency 1 has no reference at all and currency 0 has one without a bar. Neither animation has
  // anything to draw on, but both values must be saved.
  bare->AddCurrencyValue(1, 10, Animation::FeedCurrencyUnits);
  bare->AddCurrencyValue(0, 10, Animation::NumberIncrease);
  // Runs frames so that anything the animated calls put off gets its turn before the values are
  // read.
  StepFor(0.5f, kFrame);
  EXPECT_EQ(Saved(0), 10);
  EXPECT_EQ(Saved(1), 10);
}

}  // namespace
}  // namespace KeloCasualGameKit::Testing
