/*
 * Checks the rules of the consumables store: what is saved, what the bar shows, how many icons fly
 * and when the change event is raised. Build makes a fresh CoinsScene with a record of the test's
 * choosing and listens to the store, and the tests then compare the saved value, the label, the
 * icons and the recorded ids. Tables of cases clear the scene after each round, because a store
 * registers only when no earlier one is alive. The last test swaps in a store backed by a file to
 * see that amounts survive failed writes.
 */
#include "kit/casual/consumables/ConsumablesManager.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/kit/casual/consumables/CoinsScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ForeignLock.h"
#include "tests/support/TempFolder.h"

namespace KeloCasualGameKit::Testing {
namespace {

using Engine::LogLevel;

// The saved key is made from the consumable's ID, here "coins".
const char* const kKey = "CONSUMABLE_coins_UNITS";

// Keeps the scene together with the ids raised by OnConsumableUnitsChanged, in order.
class ConsumablesManagerTest : public Engine::Testing::EngineFixture {
 protected:
  // Makes a store whose amount comes from `startingValue`, with nothing saved. A test that needs a
  // saved amount has to write it after this call or do without Build.
  void Build(float startingValue = 50, bool capped = false, float maximum = 0) {
    auto data = std::make_shared<ConsumableData>();
    data->ID = "coins";
    data->StartingValue = startingValue;
    data->IsCapped = capped;
    data->MaximumAmount = maximum;
    // A leftover amount would take precedence over the starting value.
    store().DeleteKey(kKey);
    changes.clear();
    coins = std::make_unique<CoinsScene>(scene(), startingValue, false, data);
    // Added once the scene is complete, so `changes` holds what the test itself causes.
    coins->store->OnConsumableUnitsChanged.AddListener([this](std::string id) { changes.push_back(id); });
  }
  ConsumablesManager& manager() { return *coins->store; }
  std::string Shown() const { return coins->label->text; }
  size_t FlyingCount() { return coins->FlyingIcons().size(); }

  std::unique_ptr<CoinsScene> coins;
  std::vector<std::string> changes;
};

TEST_F(ConsumablesManagerTest, AFreshInstallShowsTheStartingValueAndAGainIsStoredAsAFloat) {
  Build(50);
  EXPECT_EQ(Shown(), "50");
  // Showing the starting value does not save it; the key appears with the first change.
  EXPECT_FALSE(store().HasKey(kKey));
  EXPECT_EQ(manager().GetConsumableUnits("coins"), 50);

  manager().AddUnits("coins", 25);
  // The fallback of -1 makes a missing key fail the check instead of passing for an amount.
  EXPECT_EQ(store().GetFloat(kKey, -1), 75);
  EXPECT_EQ(changes, std::vector<std::string>{"coins"});
  EXPECT_EQ(Shown(), "50");  // the gain animation catches the bar up later
  EXPECT_EQ(FlyingCount(), 3u);
}

TEST_F(ConsumablesManagerTest, TheBarShowsTheSavedAmountFromTheFirstFrame) {
  // Build would delete this key, so the scene is made directly. The saved 1234 must win over the
  // starting 50.
  store().SetFloat(kKey, 1234);
  coins = std::make_unique<CoinsScene>(scene(), 50);
  EXPECT_EQ(coins->label->text, "1234");
}

// Only the units that fit under the cap are animated: 10 icons per 100 of them, at least one.
TEST_F(ConsumablesManagerTest, TheCapClampsTheStoredAmountAndTheAnimatedUnits) {
  struct Case {
    float held, added, stored;
    size_t icons;
  };
  // Holding 90 of 100, a gain of 25 has room for 10, which is one icon. At 100 nothing fits, yet
  // one icon still flies. From 50, a gain of 75 animates 50 units as five icons.
  for (const Case& c :
       {Case{90, 25, 100, 1}, Case{100, 25, 100, 1}, Case{40, 25, 65, 3}, Case{50, 75, 100, 5}}) {
    SCOPED_TRACE(c.held);
    Build(c.held, true, 100);
    manager().AddUnits("coins", c.added);
    EXPECT_EQ(store().GetFloat(kKey, -1), c.stored);
    EXPECT_EQ(FlyingCount(), c.icons);
    // The event is raised once, even for the case in which the stored amount was at the cap
    // already.
    EXPECT_EQ(changes.size(), 1u);
    scene().Clear();
  }
}

// Taking exactly what is held is allowed and leaves 0. Taking 51 from 50 is refused as a whole,
// not cut down to what is there.
TEST_F(ConsumablesManagerTest, ADeductionSucceedsDownToZeroAndRefusesBelow) {
  struct Case {
    float units;
    bool succeeds;
    float stored;
    const char* shown;
  };
  for (const Case& c : {Case{50, true, 0, "0"}, Case{51, false, 50, "50"}, Case{20, true, 30, "30"}}) {
    SCOPED_TRACE(c.units);
    Build(50);
    // Saves the amount so that a refused deduction, which writes nothing, can be read back as 50
    // and not as the fallback.
    store().SetFloat(kKey, 50);
    EXPECT_EQ(manager().DeductUnits("coins", c.units, false), c.succeeds);
    EXPECT_EQ(store().GetFloat(kKey, -1), c.stored);
    // A deduction changes the label at once, without a frame being stepped.
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(changes.size(), c.succeeds ? 1u : 0u);
    scene().Clear();
  }
}

// The last argument of DeductUnits asks for the group. A record's own group then takes the place
// of the default one, so at most one of the two appears.
TEST_F(ConsumablesManagerTest, ARefusedDeductionShowsTheOutOfUnitsGroupOnlyWhenAskedTo) {
  struct Case {
    const char* name;
    bool asked, withOverride;
    bool defaultShown, overrideShown;
  };
  const Case cases[] = {{"not asked", false, true, false, false},
                        {"asked, default group", true, false, true, false},
                        {"asked, record's override", true, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(50);
    auto* fallback = scene().CreateObject("OutOfCoins")->AddComponent<UiElementGroup>();
    auto* own = scene().CreateObject("OutOfCoinsHere")->AddComponent<UiElementGroup>();
    manager().defaultOutOfUnitsUIEG = fallback;
    if (c.withOverride) coins->coins().OutOfUnitsUIEGOverride = own;
    // 60 is more than the 50 held, so each case is refused.
    EXPECT_FALSE(manager().DeductUnits("coins", 60, c.asked));
    EXPECT_EQ(fallback->IsVisible(), c.defaultShown);
    EXPECT_EQ(own->IsVisible(), c.overrideShown);
    EXPECT_TRUE(changes.empty());
    scene().Clear();
  }
}

// The last argument of each call hides the change. The amounts become 75, 25 and 7, with the label
// left at 50 and no icons taken.
TEST_F(ConsumablesManagerTest, HiddenChangesStoreAndRaiseButLeaveTheBar) {
  const std::vector<std::pair<const char*, std::function<void(ConsumablesManager&)>>> cases = {
      {"add", [](ConsumablesManager& m) { m.AddUnits("coins", 25, nullptr, false, true); }},
      {"deduct", [](ConsumablesManager& m) { m.DeductUnits("coins", 25, false, true); }},
      {"set", [](ConsumablesManager& m) { m.SetConsumableUnits("coins", 7, true); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    Build(50);
    change(manager());
    // Falls back to 50, so a change that was not saved would fail here.
    EXPECT_NE(store().GetFloat(kKey, 50), 50);
    EXPECT_EQ(Shown(), "50");
    EXPECT_EQ(FlyingCount(), 0u);
    EXPECT_EQ(changes, std::vector<std::string>{"coins"});
    scene().Clear();
  }
}

TEST_F(ConsumablesManagerTest, DisabledAnimationSetsTheBarAtOnceWithoutIcons) {
  Build(50);
  // At ten icons per 100 units this gain would ask for 10000 of them, but with the animation
  // disabled none is taken.
  manager().AddUnits("coins", 100000, nullptr, true, false);
  EXPECT_EQ(Shown(), "100050");
  EXPECT_EQ(FlyingCount(), 0u);
  EXPECT_EQ(changes.size(), 1u);
}

// The cap of 100 limits gains; an amount set directly goes in as given.
TEST_F(ConsumablesManagerTest, SetIgnoresTheCap) {
  Build(50, true, 100);
  manager().SetConsumableUnits("coins", 500, false);
  EXPECT_EQ(store().GetFloat(kKey, -1), 500);
  EXPECT_EQ(Shown(), "500");
  EXPECT_EQ(changes.size(), 1u);
}

// Each operation on an id without a record logs one error, and the ones that return something
// answer -1 or false.
TEST_F(ConsumablesManagerTest, AnUnknownIdLogsOnceAndChangesNothing) {
  const std::vector<std::pair<const char*, std::function<void(ConsumablesManager&)>>> cases = {
      {"get", [](ConsumablesManager& m) { EXPECT_EQ(m.GetConsumableUnits("gems"), -1); }},
      {"add", [](ConsumablesManager& m) { m.AddUnits("gems", 25); }},
      {"deduct", [](ConsumablesManager& m) { EXPECT_FALSE(m.DeductUnits("gems", 1, true)); }},
      {"set", [](ConsumablesManager& m) { m.SetConsumableUnits("gems", 3, false); }},
  };
  Build(50);
  for (const auto& [name, operation] : cases) {
    SCOPED_TRACE(name);
    // Earlier cases leave their lines in the log, so each one is judged by the increase.
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    operation(manager());
    const auto errors = LogLines(LogLevel::Error);
    ASSERT_EQ(errors.size(), errorsBefore + 1);
    EXPECT_EQ(errors.back(), "There's no consumable with the given id (gems)");
  }
  EXPECT_FALSE(store().HasKey(kKey));
  EXPECT_FALSE(store().HasKey("CONSUMABLE_gems_UNITS"));
  EXPECT_EQ(Shown(), "50");
  EXPECT_TRUE(changes.empty());
}

TEST_F(ConsumablesManagerTest, AmountsThatAreNotNumbersAreRefusedOrReadAsTheStartingValue) {
  Build(50);
  // A gain that is not a number is refused before anything is saved or raised, with one error
  // logged.
  manager().AddUnits("coins", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(store().HasKey(kKey));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u);

  // Text under the key cannot be read as an amount, so both reads give the starting 50, but just
  // the first adds an error: one from the refused gain plus one makes two.
  store().SetString(kKey, "lots");
  EXPECT_EQ(manager().GetConsumableUnits("coins"), 50);
  EXPECT_EQ(manager().GetConsumableUnits("coins"), 50);
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 2u);  // once per run
  // The gain builds on that 50 and replaces the text with a proper number, 60.
  manager().AddUnits("coins", 10, nullptr, true);
  EXPECT_EQ(store().GetFloat(kKey, -1), 60);
}

// The second store stays idle: its label is left empty and its starting value of 80 is not used.
TEST_F(ConsumablesManagerTest, ASecondStoreNeitherRegistersNorReplacesTheFirst) {
  Build(50);
  CoinsScene second(scene(), 80);
  EXPECT_EQ(ConsumablesManager::Instance(), coins->store);
  EXPECT_EQ(second.label->text, "");
  EXPECT_EQ(manager().GetConsumableUnits("coins"), 50);
}

// Negative zero loses its sign, and a very large amount is written with an exponent.
TEST_F(ConsumablesManagerTest, TheBarShowsWholeAmountsWithoutDecimals) {
  const std::pair<float, const char*> cases[] = {{25, "25"},         {2.5f, "2.5"}, {0.1f, "0.1"},
                                                 {100000, "100000"}, {-0.0f, "0"},  {-3, "-3"},
                                                 {1e20f, "1e+20"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(ConsumableBar::DefaultDecimalText(amount), text);
}

// Twelve levels' rewards earned while the save cannot be written are neither lost nor read back as the
// old amount: the run's own amount is the truth, and it reaches the file once the file can be written.
TEST_F(ConsumablesManagerTest, CoinsEarnedWhileTheSaveCannotBeWrittenAreKeptAndSavedLater) {
  const Engine::Testing::TempFolder folder("coins-unsaved");
  const std::filesystem::path save = folder.path() / "save.db";
  {
    Engine::KeyValueStore fileStore(save);
    // The scene and the current store go back to the fixture's before the file store closes.
    struct Restore {
      Engine::Scene& scene;
      Engine::KeyValueStore& store;
      ~Restore() {
        scene.Clear();
        Engine::KeyValueStore::SetCurrent(&store);
      }
    } restore{scene(), store()};
    // Set after `restore` exists, so a failed assertion further down still puts the fixture's
    // store back.
    Engine::KeyValueStore::SetCurrent(&fileStore);
    Build(50);
    // This gain comes before the lock and can be written; the twelve that follow cannot.
    manager().AddUnits("coins", 25);
    {
      const Engine::Testing::ForeignLock lock(save, Engine::Testing::ForeignLock::Kind::Write);
      ASSERT_TRUE(lock.held());
      for (int level = 0; level < 12; ++level) manager().AddUnits("coins", 25);
      // 13 gains of 25 on top of 50 make 375, although the file cannot have taken the last twelve.
      EXPECT_EQ(manager().GetConsumableUnits("coins"), 50 + 13 * 25);
      // The deduction is judged by the run's own 375, which leaves 275.
      EXPECT_TRUE(manager().DeductUnits("coins", 100, false));
      EXPECT_EQ(manager().GetConsumableUnits("coins"), 50 + 13 * 25 - 100);
    }
    // The lock was released at the end of the inner block, so the pending amount can now reach the
    // file.
    fileStore.Flush();
  }
  // Opens the file afresh after the first store has closed, so 275 must come from disk and not
  // from memory.
  EXPECT_EQ(Engine::KeyValueStore(save).GetFloat(kKey), 50 + 13 * 25 - 100);
}

}  // namespace
}  // namespace KeloCasualGameKit::Testing
