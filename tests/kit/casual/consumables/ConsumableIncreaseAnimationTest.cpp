/*
 * Follows the flying icons, the bar and the sounds of a coin gain through time. Tests add units to
 * the store of a CoinsScene, step the engine in frames of 0.01 s and compare when things happen
 * with the expected schedule. GainAndWatch and GainAndListen record those moments relative to
 * `start`, and ExpectAt allows for a stage ending some frames late. Taken icons are read straight
 * after the gain, while the pool still lists them.
 */
#include "kit/casual/consumables/ConsumableIncreaseAnimation.h"

#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "kit/casual/consumables/ConsumablesDemo.h"
#include "tests/kit/casual/consumables/CoinsScene.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

namespace KeloCasualGameKit::Testing {
namespace {

using Data = ConsumableIncreaseAnimationData;
// The length of a frame in seconds. The time tolerances below are written in terms of it.
constexpr float kStep = 0.01f;
// The extra 0.005 s beyond the three frames absorbs rounding in the summed frame times.
constexpr float kLate = 0.035f;  // three frames: each timed stage may end one frame late

// What happened to a gain's icons and the bar, in seconds after the gain started.
struct Trace {
  // One entry per icon, in the order the pool handed them out. Here and below, -1 means that it
  // has not happened.
  std::vector<float> shown, departed, arrived;
  float released = -1, countChanged = -1, countDone = -1;
};

// Holds a store with 50 coins and the tools to trace a gain's timing.
class ConsumableIncreaseAnimationTest : public Engine::Testing::EngineFixture {
 protected:
  // The scene member is built before this body runs, so the screen size is set afterwards and the
  // step then lays the canvas out for it. At 540 by 960 the centre is (270, 480), which the burst
  // test relies on.
  ConsumableIncreaseAnimationTest() {
    Engine::Screen::Set(540, 960);
    Step(kStep);  // one layout, as every gain in the game comes after the first frame
  }

  // Adds `units` coins and steps `seconds` of game time, tracing the icons the gain took.
  Trace GainAndWatch(float units, float seconds, const Data& data = Data()) {
    // Taken before the gain, since the schedule counts from the moment the units are added.
    start = Engine::Time::time();
    coins.store->AddUnits("coins", units, &data);
    // The store already holds the new amount here, although the bar still shows the old one, so
    // GetConsumableUnits gives the total that the label should end on.
    return Watch(coins.FlyingIcons(), seconds, coins.store->GetConsumableUnits("coins"));
  }

  // Times count from `start`, which the caller must have set, and `seconds` is also measured from
  // there. Called 1 s into a gain with 2, it watches for one more second. Departures are judged
  // against the positions at the time of the call, so they mean something only if the icons have
  // not yet left.
  Trace Watch(const std::vector<RectTransform*>& icons, float seconds, float total) {
    Trace trace;
    trace.shown.assign(icons.size(), -1);
    trace.departed.assign(icons.size(), -1);
    trace.arrived.assign(icons.size(), -1);
    std::vector<vec2> placed;
    for (RectTransform* icon : icons) placed.push_back(icon->PivotScreenPosition());
    const std::string before = coins.label->text;
    const std::string after = ConsumableBar::DefaultDecimalText(total);
    while (Engine::Time::time() - start < seconds) {
      Step(kStep);
      const float now = Engine::Time::time() - start;
      for (size_t i = 0; i < icons.size(); ++i) {
        const vec2 at = icons[i]->PivotScreenPosition();
        Mark(trace.shown[i], now, icons[i]->transform().localScale.x > 0);
        Mark(trace.departed[i], now, glm::distance(at, placed[i]) > 0.01f);
        // The icon has to be seen within a hundredth of a pixel of the bar's icon in some frame.
        Mark(trace.arrived[i], now, glm::distance(at, coins.BarIconPixel()) < 0.01f);
      }
      // Turns true when the pool has no icon handed out any more, which is later than the first
      // arrival if there are several icons.
      Mark(trace.released, now, coins.FlyingIcons().empty());
      Mark(trace.countChanged, now, coins.label->text != before);
      Mark(trace.countDone, now, coins.label->text == after);
    }
    return trace;
  }

  // Keeps the first time: once `when` is zero or more, later frames leave it alone.
  static void Mark(float& when, float now, bool happened) {
    if (when < 0 && happened) when = now;
  }
  static void ExpectAt(const std::vector<float>& actual, const std::vector<float>& expected,
                       float late = kLate) {
    // A missing or extra icon or sound fails here, before the loop could index past the shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) ExpectAt(actual[i], expected[i], late);
  }
  static void ExpectAt(float actual, float expected, float late = kLate) {
    // Being early is allowed only by a millisecond, for rounding; the late side has the wide
    // margin.
    EXPECT_GE(actual, expected - 0.001f);
    EXPECT_LE(actual, expected + late);
  }

  CoinsScene coins{scene(), 50};
  float start = 0;
};

// At ten icons per 100 units, 25 coins give 2.5, which becomes 3 icons. They start 0.07 s apart
// and each reaches the bar 1.25 s after its pop-up began.
TEST_F(ConsumableIncreaseAnimationTest, TwentyFiveCoinsArriveOnTheDefaultSchedule) {
  const Trace trace = GainAndWatch(25, 2);
  // A pop-up's first frame has scale zero; the icon shows from the next one.
  ExpectAt(trace.shown, {0, 0.07f, 0.14f}, 2 * kStep + 0.005f);
  ExpectAt(trace.arrived, {1.25f, 1.32f, 1.39f});
  ExpectAt(trace.released, 1.39f, kStep + 0.005f);
  // The count starts at 1.25 from 50: its first visible step (51) comes a frame or two later.
  ExpectAt(trace.countChanged, 1.25f, 0.03f);
  // The count runs on for 0.25 s after the last arrival: 1.39 + 0.25 = 1.64.
  ExpectAt(trace.countDone, 1.64f, kStep + 0.005f);
  EXPECT_EQ(coins.label->text, "75");
}

// The third icon starts at 0.14 and needs 0.75 s to pop up, so the last one is done at 0.89. The
// delay of 0.2 puts the first departure at 1.09, and the interval of 0.1 spaces the others. A
// flight takes 0.5 s, hence the arrivals from 1.59.
TEST_F(ConsumableIncreaseAnimationTest, AfterAllShowIconsLeaveOneByOneOnceTheLastHasPoppedUp) {
  Data data;
  data.UnitsHideStartBehaviour = Data::HideStartBehaviour::AfterAllShow;
  data.HidingUnitsDelay = 0.2f;
  data.HidingUnitsInterval = 0.1f;
  const Trace trace = GainAndWatch(25, 2, data);
  // Leaving is seen a frame after take-off, when the flight curve first moves the icon.
  ExpectAt(trace.departed, {1.09f, 1.19f, 1.29f}, kLate + kStep);
  ExpectAt(trace.arrived, {1.59f, 1.69f, 1.79f}, kLate + kStep);
}

// A maximum of 0 sets no limit: 75 units still give 8 icons. 1000 units would give 100 and are cut
// to 5, a single unit is raised to the minimum of 1, and 30 units give exactly 3. With a minimum
// of 0, no units give no icons.
TEST_F(ConsumableIncreaseAnimationTest, IconCountFollowsTheUnitsWithinTheLimits) {
  struct Case {
    float units;
    int minimum, maximum, icons;
  };
  for (const Case& c : {Case{25, 1, 0, 3}, Case{75, 1, 0, 8}, Case{1000, 1, 5, 5}, Case{1, 1, 0, 1},
                        Case{0, 1, 0, 1}, Case{30, 1, 0, 3}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE(c.units);
    Data data;
    data.MinimumVisualUnits = c.minimum;
    data.MaximumVisualUnits = c.maximum;
    EXPECT_EQ(ConsumableIncreaseAnimation::VisualUnitCount(data, c.units), c.icons);
  }
}

// The burst radius is a fifth of half the screen width: 0.2 * 270 = 54 pixels.
TEST_F(ConsumableIncreaseAnimationTest, IconsBurstAroundTheScreenCentreOrTheChosenPoint) {
  struct Case {
    const char* name;
    std::optional<vec2> custom;
    vec2 centre;
  };
  for (const Case& c :
       {Case{"canvas centre", std::nullopt, {270, 480}}, Case{"custom", vec2(100, 300), {100, 300}}}) {
    SCOPED_TRACE(c.name);
    Data data;
    data.ShowingUnitsCustomPosition = c.custom;
    coins.store->AddUnits("coins", 100, &data);
    const auto icons = coins.FlyingIcons();
    ASSERT_EQ(icons.size(), 10u);
    for (RectTransform* icon : icons) {
      EXPECT_LE(glm::distance(icon->PivotScreenPosition(), c.centre), 0.2f * 270 + 0.01f);
      // Straight after the gain, with no frame stepped, the icons are already in place but have no
      // size yet.
      EXPECT_EQ(icon->transform().localScale, Engine::vec3(0));
    }
    // The tenth icon arrives at 1.25 + 0.63 = 1.88 s, so after 2 s the pool is free and the next
    // case sees its own ten icons alone.
    StepFor(2, kStep);
  }
}

TEST_F(ConsumableIncreaseAnimationTest, TheDemoBurstsFromItsStartPoint) {
  auto* point = scene().CreateObject("StartPoint", &coins.canvas->transform())->AddComponent<RectTransform>();
  point->Place(vec2(0.5f), vec2(10), {-300, -500});
  // Gives the new point a layout pass before its screen position is used.
  Step(kStep);
  auto* demo = scene().CreateObject("Demo")->AddComponent<ConsumablesDemo>();
  demo->coinStartPoint = point;
  demo->AddCoins();
  // The demo adds 100 coins to the starting 50.
  EXPECT_EQ(coins.store->GetConsumableUnits("coins"), 150);
  for (RectTransform* icon : coins.FlyingIcons()) {
    EXPECT_LE(glm::distance(icon->PivotScreenPosition(), point->PivotScreenPosition()), 54.01f);
  }
}

TEST_F(ConsumableIncreaseAnimationTest, TheBarPulsesFromTheFirstHitAndFadesBackAfterTheLast) {
  const Engine::Color white = coins.label->color;
  start = Engine::Time::time();
  coins.store->AddUnits("coins", 25);
  // Stops just short of the first arrival at 1.25 s, when the bar must still be at rest.
  StepFor(1.2f, kStep);
  EXPECT_EQ(coins.barIcon->transform().localScale, Engine::vec3(1));
  EXPECT_EQ(coins.label->color, white);
  // Now 1.35 s in, between the first and the second hit's aftermath, so the icon is enlarged and
  // the label tinted.
  StepFor(0.15f, kStep);
  EXPECT_GT(coins.barIcon->transform().localScale.x, 1.05f);
  EXPECT_NE(coins.label->color, white);
  StepFor(0.8f, kStep);
  EXPECT_NEAR(coins.barIcon->transform().localScale.x, 1, 0.02f);
  // The label starts out white, so the blue channel is enough to show that the tint has faded.
  EXPECT_NEAR(coins.label->color.b, white.b, 0.05f);
}

// With reuse on, 75 then 25 coins turn 8 icons into 3, and the other five are switched off. 25
// then 75 keeps the 3 and takes 5 more from the pool.
TEST_F(ConsumableIncreaseAnimationTest, ALaterGainTakesOverTheFlyingIconsWhenReusingThem) {
  struct Case {
    float first, second;
    size_t kept, taken;
  };
  for (const Case& c : {Case{75, 25, 3, 3}, Case{25, 75, 3, 8}}) {
    SCOPED_TRACE(c.first);
    // The fixture's own store has to go first, because a second store does not register beside a
    // living one. The saved amounts are deleted so that each case starts from 50 again.
    scene().Clear();
    store().DeleteAll();
    CoinsScene reusing(scene(), 50, true);
    Step(kStep);
    reusing.store->AddUnits("coins", c.first);
    const auto before = reusing.FlyingIcons();
    // By 0.9 s the first icons have taken off, but none arrives before 1.25 s, so the whole first
    // gain is still in the air.
    StepFor(0.9f, kStep);
    reusing.store->AddUnits("coins", c.second);
    const auto after = reusing.FlyingIcons();
    ASSERT_EQ(after.size(), c.taken);
    for (size_t i = 0; i < c.kept; ++i) {
      EXPECT_EQ(after[i], before[i]);
      // A reused icon starts over from the beginning of its pop-up.
      EXPECT_EQ(after[i]->transform().localScale, Engine::vec3(0));
    }
    for (size_t i = c.kept; i < before.size(); ++i) EXPECT_FALSE(before[i]->gameObject().activeSelf());
    // The first gain's routines stopped: nothing arrives before the second gain's own schedule.
    StepFor(1.2f, kStep);
    for (RectTransform* icon : after)
      EXPECT_GT(glm::distance(icon->PivotScreenPosition(), reusing.BarIconPixel()), 1);
    // Brings the second gain to 2.2 s. Even with 8 icons the last arrives at 1.25 + 0.49 = 1.74 s.
    StepFor(1, kStep);
    EXPECT_TRUE(reusing.FlyingIcons().empty());
    EXPECT_EQ(reusing.label->text, ConsumableBar::DefaultDecimalText(50 + c.first + c.second));
  }
}

// The first count runs from 1.25 to 1.64 s, so the second gain, made at 1.3 s, falls inside it.
// Its own delay of 1.25 s ends at 2.55 s: the label reads 75 at 2.5 s and 100 at 2.57 s.
TEST_F(ConsumableIncreaseAnimationTest, AGainStartedDuringACountSetsTheBarToItsTotalWhenItsDelayEnds) {
  coins.store->AddUnits("coins", 25);
  StepFor(1.3f, kStep);
  const std::string counting = coins.label->text;
  EXPECT_NE(counting, "50");
  EXPECT_NE(counting, "75");
  coins.store->AddUnits("coins", 25);
  StepFor(1.2f, kStep);
  EXPECT_EQ(coins.label->text, "75");
  StepFor(0.07f, kStep);
  EXPECT_EQ(coins.label->text, "100");  // at once: no count of its own
}

// Both counts are due at the same moment, one towards 75 and one towards 100, and the later gain
// must win.
TEST_F(ConsumableIncreaseAnimationTest, OfTwoCountsWithEqualDelaysTheLatestGainsTotalIsShown) {
  coins.store->AddUnits("coins", 25);
  coins.store->AddUnits("coins", 25);
  StepFor(2, kStep);
  EXPECT_EQ(coins.label->text, "100");
}

TEST_F(ConsumableIncreaseAnimationTest, AFlightStandsStillWhileGameTimeIsStopped) {
  start = Engine::Time::time();
  coins.store->AddUnits("coins", 25);
  const auto icons = coins.FlyingIcons();
  // At 1.0 s all three icons are in flight, as the last takes off at 0.89 s, and the count has not
  // begun.
  StepFor(1.0f, kStep);
  Engine::Time::SetTimeScale(0);
  std::vector<vec2> frozen;
  for (RectTransform* icon : icons) frozen.push_back(icon->PivotScreenPosition());
  StepFor(3, kStep);
  for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->PivotScreenPosition(), frozen[i]);
  EXPECT_EQ(coins.label->text, "50");
  Engine::Time::SetTimeScale(1);
  // Game time did not advance during the pause, so measured from the old `start` the arrivals keep
  // their usual times.
  const Trace trace = Watch(icons, 2, 75);
  ExpectAt(trace.arrived, {1.25f, 1.32f, 1.39f});
  EXPECT_EQ(coins.label->text, "75");
}

// The six sounds of a gain, each with its own clip, and when each one played.
class GainSoundsTest : public ConsumableIncreaseAnimationTest {
 protected:
  using Clip = std::shared_ptr<Engine::AudioClip>;
  // The clips are equal in content but are separate objects, and they are told apart by pointer.
  GainSoundsTest() {
    for (Clip* clip : {&ownShow, &ownMove, &ownHide, &groupShow, &groupMove, &groupHide})
      *clip = Engine::Testing::SilentClip(0.1f);
    data.SingleUnitShowAC.Clip = ownShow;
    data.SingleUnitMoveAC.Clip = ownMove;
    data.SingleUnitHideAC.Clip = ownHide;
    data.GroupShowAC.Clip = groupShow;
    data.GroupMoveAC.Clip = groupMove;
    data.GroupHideAC.Clip = groupHide;
  }

  // Seconds after the gain's start at which each clip played, over `seconds` of game time.
  std::map<Clip, std::vector<float>> GainAndListen(float units, float seconds) {
    std::map<Clip, std::vector<float>> heard;
    const auto listen = [&] {
      for (const auto& sound : KeloUtilities::Testing::SoundsSince(*sfx, seen)) {
        heard[sound.clip].push_back(Engine::Time::time() - start);
        const bool group = sound.clip == groupShow || sound.clip == groupMove || sound.clip == groupHide;
        // The data sets nothing but the clips, so these ranges are the default volumes: group
        // sounds are louder than those of single icons.
        EXPECT_TRUE((group ? FloatRange(0.8f, 1) : FloatRange(0.5f, 0.6f)).IsInRange(sound.volume));
        EXPECT_TRUE(FloatRange(0.8f, 1.2f).IsInRange(sound.pitch));
      }
    };
    start = Engine::Time::time();
    coins.store->AddUnits("coins", units, &data);
    // Catches the sounds that the gain plays at once, before a frame has passed.
    listen();
    while (Engine::Time::time() - start < seconds) {
      Step(kStep);
      listen();
    }
    return heard;
  }

  using FloatRange = KeloUtilities::FloatRange;
  KeloUtilities::SFXPlayer* sfx = KeloUtilities::Testing::MakeSFXPlayer(scene(), 64);
  // Carries over from one gain to the next, so a later case does not hear the sounds of an earlier
  // one.
  int seen = -1;  // the number of the last sound listened to
  Data data;
  Clip ownShow, ownMove, ownHide, groupShow, groupMove, groupHide;
};

// Icon i pops up at 0.07 i, takes off at 0.75 + 0.07 i and reaches the bar at 1.25 + 0.07 i.
TEST_F(GainSoundsTest, EverySoundingIconAndTheGroupSoundAtPopUpTakeOffAndArrival) {
  struct Case {
    float units;
    int skips;
    std::vector<int> sounding;  // icons that play their own sounds
  };
  // 55 units give 6 icons. With n skips, n icons stay silent after each one that sounds: 1 gives
  // icons 0, 2 and 4, and 2 gives 0 and 3. A skip count of -1 acts like 0.
  const Case cases[] = {{55, 1, {0, 2, 4}}, {55, 0, {0, 1, 2, 3, 4, 5}}, {55, 2, {0, 3}}, {55, 10, {0}},
                        {5, 1, {0}},        {25, -1, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("units " + std::to_string(c.units) + ", skips " + std::to_string(c.skips));
    data.SingleUnitSoundSkips = c.skips;
    std::map<Clip, std::vector<float>> heard = GainAndListen(c.units, 2);
    const auto at = [&](float offset) {
      std::vector<float> times;
      for (int i : c.sounding) times.push_back(offset + 0.07f * static_cast<float>(i));
      return times;
    };
    ExpectAt(heard[ownShow], at(0));
    ExpectAt(heard[ownMove], at(0.75f));
    ExpectAt(heard[ownHide], at(1.25f));
    // A group sound plays once per gain, at the time of the first icon's stage.
    ExpectAt(heard[groupShow], {0});
    ExpectAt(heard[groupMove], {0.75f});
    ExpectAt(heard[groupHide], {1.25f});
  }
}

TEST_F(GainSoundsTest, IconsThatVanishInPlaceSoundNoTakeOff) {
  data.MoveToBar = false;
  std::map<Clip, std::vector<float>> heard = GainAndListen(25, 2);
  EXPECT_TRUE(heard[ownMove].empty());
  EXPECT_TRUE(heard[groupMove].empty());
  // Without a flight the icons hide where they are at 0.75 + 0.07 i. The two times belong to icons
  // 0 and 2, as the default skips every other icon.
  ExpectAt(heard[ownHide], {0.75f, 0.89f});
  ExpectAt(heard[groupHide], {0.75f});
}

TEST_F(GainSoundsTest, AGainWithoutClipsPlaysNothing) {
  const Data silent;
  start = Engine::Time::time();
  coins.store->AddUnits("coins", 55, &silent);
  StepFor(2);
  EXPECT_TRUE(KeloUtilities::Testing::PlayedSounds(*sfx).empty());
}

}  // namespace
}  // namespace KeloCasualGameKit::Testing
