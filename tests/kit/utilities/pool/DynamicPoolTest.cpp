/*
 * Tests a pool that hands out components or scene objects and takes them back for reuse. Free
 * units wait in the pool's list, inactive under a holder; a request takes the one at the front,
 * and a release puts it at the back. A pool may be fixed, flexible up to a limit, or flexible
 * without one, and the tests pin down what each does when the free units run out. The units must
 * be in the list before Initialize runs, and requests work only after it.
 */
#include "kit/utilities/pool/DynamicPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

// The value is copied along with a unit, so a test can tell which unit a clone came from.
class Coin : public Engine::ComponentOf<Coin> {
 public:
  int value = 0;
};

class DynamicPoolTest : public Engine::Testing::EngineFixture {
 protected:
  Engine::GameObject* holder = scene().CreateObject("holder");

  // A pool of `count` coin objects named U1, U2, ...
  DynamicPool<Coin> CoinPool(int count, bool flexible, int limit = 0) {
    DynamicPool<Coin> coins;
    coins.poolHolder = holder;
    coins.flexibleSize = flexible;
    coins.sizeLimit = limit;
    for (int i = 1; i <= count; ++i) {
      Coin* coin = scene().CreateObject("U" + std::to_string(i), &holder->transform())->AddComponent<Coin>();
      coin->value = i;
      coins.pool.emplace_back(coin);
    }
    coins.Initialize();
    return coins;
  }

  static std::vector<std::string> Names(const std::vector<Coin*>& units) {
    std::vector<std::string> names;
    for (Coin* unit : units) names.push_back(unit ? unit->gameObject().name : "none");
    return names;
  }
};

TEST_F(DynamicPoolTest, UnitsComeOutFirstInFirstOut) {
  auto coins = CoinPool(3, false);
  std::vector<Coin*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(coins.RequestUnit());
  EXPECT_EQ(Names(taken), (std::vector<std::string>{"U1", "U2", "U3"}));
  coins.ReleaseUnit(taken[1]);
  coins.ReleaseUnit(taken[0]);
  // A braced list is evaluated from left to right, so the two requests run in the order written.
  // U2 was released first and comes out first.
  EXPECT_EQ(Names({coins.RequestUnit(), coins.RequestUnit()}), (std::vector<std::string>{"U2", "U1"}));
}

TEST_F(DynamicPoolTest, FreeUnitsAreInactiveUnderTheHolderAndTakenOnesActiveUnderTheirParent) {
  auto coins = CoinPool(2, false);
  for (const auto& unit : coins.pool) EXPECT_FALSE(unit->gameObject().activeSelf());
  Engine::GameObject* parent = scene().CreateObject("parent");
  parent->transform().localPosition = {5, 0, 0};
  Coin* coin = coins.RequestUnit(&parent->transform());
  coin->transform().localPosition = {1, 0, 0};
  EXPECT_TRUE(coin->gameObject().activeSelf());
  EXPECT_EQ(coin->transform().parent(), &parent->transform());
  // The second argument set to false hands the unit out still inactive.
  EXPECT_FALSE(coins.RequestUnit(nullptr, false)->gameObject().activeSelf());
  coins.ReleaseUnit(coin);
  EXPECT_FALSE(coin->gameObject().activeSelf());
  EXPECT_EQ(coin->transform().parent(), &holder->transform());
  // Release keeps the local position, not the place in the world, which was offset by the parent's
  // 5.
  EXPECT_EQ(coin->transform().localPosition, Engine::vec3(1, 0, 0));
}

TEST_F(DynamicPoolTest, AFixedPoolIsAllOrNothingForSeveralUnits) {
  auto coins = CoinPool(3, false);
  coins.RequestUnit();
  coins.RequestUnit();
  // One unit is free but two are wanted, so none is handed out, and U3 is still there for the next
  // request.
  EXPECT_TRUE(coins.RequestUnits(2).empty());
  EXPECT_EQ(Names({coins.RequestUnit()}), std::vector<std::string>{"U3"});
  EXPECT_EQ(coins.RequestUnit(), nullptr);
}

TEST_F(DynamicPoolTest, ALimitedPoolGrowsUpToItsLimit) {
  auto coins = CoinPool(3, true, 5);
  coins.RequestUnits(3);
  // All three units are taken and the limit leaves room for two more, so a request for four is met
  // in part.
  const std::vector<Coin*> grown = coins.RequestUnits(4);
  ASSERT_EQ(grown.size(), 2u);
  for (Coin* unit : grown) {
    EXPECT_EQ(unit->value, 1);  // cloned from the first unit
    // Two suffixes mean that a new unit is a copy of a copy of U1.
    EXPECT_EQ(unit->gameObject().name, "U1(Clone)(Clone)");
    EXPECT_TRUE(unit->gameObject().activeSelf());
  }
  EXPECT_EQ(coins.curPoolMaxSize(), 5);
  EXPECT_EQ(coins.RequestUnit(), nullptr);
  EXPECT_TRUE(coins.RequestUnits(1).empty());
}

TEST_F(DynamicPoolTest, AtTheLimitSeveralUnitsAreRefusedEvenWithSomeFree) {
  auto coins = CoinPool(3, true, 3);
  coins.RequestUnit();
  // The pool is already at its limit of 3 and cannot grow. Two units are free, so asking for three
  // gives none, unlike the partial answer of a pool that still has room, while asking for two
  // succeeds.
  EXPECT_TRUE(coins.RequestUnits(3).empty());
  EXPECT_EQ(coins.RequestUnits(2).size(), 2u);
}

TEST_F(DynamicPoolTest, AnUnlimitedPoolGrowsAsNeeded) {
  // The limit is left at 0, which means no limit: one unit grows to four, then to five.
  auto coins = CoinPool(1, true);
  EXPECT_EQ(coins.RequestUnits(4).size(), 4u);
  EXPECT_NE(coins.RequestUnit(), nullptr);
  EXPECT_EQ(coins.curPoolMaxSize(), 5);
  EXPECT_EQ(coins.takenUnits().size(), 5u);
}

TEST_F(DynamicPoolTest, ReleasingWhatThePoolDidNotHandOutIsIgnored) {
  auto coins = CoinPool(2, false);
  Coin* coin = coins.RequestUnit();
  coins.ReleaseUnit(coin);
  // The second release finds the unit no longer taken. If it were accepted, the list would hold
  // the same coin twice and could hand it to two users.
  coins.ReleaseUnit(coin);
  Coin* stranger = scene().CreateObject("stranger")->AddComponent<Coin>();
  coins.ReleaseUnits({stranger, nullptr});
  EXPECT_EQ(coins.pool.size(), 2u);
  EXPECT_TRUE(stranger->gameObject().activeSelf());
}

TEST_F(DynamicPoolTest, InitializingTwiceIsReportedAndChangesNothing) {
  auto coins = CoinPool(2, true);
  // The object count would show any extra object made by a second initialization.
  const size_t objects = scene().objects().size();
  coins.Initialize();
  EXPECT_TRUE(Logged(Engine::LogLevel::Message, "The pool is alreayd initialized, no need to do it again."));
  EXPECT_EQ(scene().objects().size(), objects);
  EXPECT_EQ(coins.curPoolMaxSize(), 2);
}

TEST_F(DynamicPoolTest, ScenesObjectsPoolToo) {
  DynamicPool<Engine::GameObject> objects;
  objects.pool.emplace_back(scene().CreateObject("A"));
  objects.Initialize();
  EXPECT_EQ(objects.RequestUnit()->name, "A");
  // The only unit is already out, so this one is grown; flexibleSize keeps its default here.
  EXPECT_EQ(objects.RequestUnit()->name, "A(Clone)(Clone)");
}

TEST_F(DynamicPoolTest, AnEmptyFlexiblePoolCannotGrowAndSaysHowToFixIt) {
  DynamicPool<Coin> coins;
  coins.Initialize();
  EXPECT_EQ(coins.RequestUnit(), nullptr);
  EXPECT_TRUE(coins.RequestUnits(2).empty());
  // With no first unit there is nothing to clone, and each of the two requests logs one error.
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 2u);
}

TEST_F(DynamicPoolTest, UnitsDestroyedElsewhereAreForgotten) {
  auto coins = CoinPool(3, false);
  Coin* taken = coins.RequestUnit();
  // U1 is taken, so the front of the list is U2. Losing one free and one taken unit leaves only
  // U3, and the size drops from 3 to 1.
  Engine::Destroy(&coins.pool.front()->gameObject());
  Engine::Destroy(&taken->gameObject());
  Step();
  EXPECT_EQ(Names({coins.RequestUnit(), coins.RequestUnit()}), (std::vector<std::string>{"U3", "none"}));
  EXPECT_EQ(coins.curPoolMaxSize(), 1);
}

TEST_F(DynamicPoolTest, RequestsBeforeInitializeAreRefused) {
  DynamicPool<Coin> coins;
  coins.pool.emplace_back(scene().CreateObject("U1")->AddComponent<Coin>());
  EXPECT_EQ(coins.RequestUnit(), nullptr);
  EXPECT_FALSE(LogLines(Engine::LogLevel::Error).empty());
}

// Derives from the engine's base object directly, so it is neither a scene object nor a component.
struct Loose : Engine::Object {};

TEST_F(DynamicPoolTest, OtherObjectsAreRefusedAtInitialization) {
  DynamicPool<Loose> loose;
  // The list is empty, so the refusal rests on the unit type alone.
  loose.Initialize();
  EXPECT_FALSE(loose.initialized());
  EXPECT_TRUE(Logged(Engine::LogLevel::Error,
                     "Dynamic Pools can only contain gameObjects and components of gameobjects, the current "
                     "object is not a gameobject nor a component of a gameobject."));
}

}  // namespace
}  // namespace KeloUtilities
