/*
 * Checks the flight of a UI element from a start point to a place on screen: it waits hidden,
 * appears at the start, stays there for a moment, then moves and hides shortly before it arrives.
 * The fixture builds a canvas with a start point and a hidden icon, then steps one frame so that
 * positions are laid out. Each test calls GoTo and samples position, visibility and IsFlying at
 * chosen times.
 */
#include "kit/casual/motion/PointToPointMotion.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace KeloCasualGameKit::Testing {
namespace {

using Engine::RectTransform;
using Engine::vec2;

constexpr float kFrame = 1.0f / 64;  // a power of two, so that frame times add up exactly
// In screen coordinates, like the positions that At returns.
const vec2 kEnd(400, 900);

class PointToPointMotionTest : public Engine::Testing::EngineFixture {
 protected:
  PointToPointMotionTest() {
    {
      // The inner block closes this scope before the Step below, so the objects are complete when
      // the first frame runs.
      Engine::Scene::ConstructionScope building(scene());
      Engine::Transform& root = scene().CreateObject("Canvas")->AddComponent<Engine::Canvas>()->transform();
      start = scene().CreateObject("Start", &root)->AddComponent<RectTransform>();
      start->Place({0.5f, 0}, vec2(100), {0, 200});
      icon = scene().CreateObject("Icon", &root)->AddComponent<RectTransform>();
      icon->Place(vec2(0.5f), vec2(60));
      icon->gameObject().AddComponent<Engine::Image>();
      element = icon->gameObject().AddComponent<UiElement>();
      element->startVisible = false;
      motion = icon->gameObject().AddComponent<PointToPointMotion>();
    }
    Step(kFrame);  // lays the canvas out
  }
  vec2 At() const { return icon->PivotScreenPosition(); }

  RectTransform* start = nullptr;
  RectTransform* icon = nullptr;
  UiElement* element = nullptr;
  PointToPointMotion* motion = nullptr;
};

TEST_F(PointToPointMotionTest, AFlightShowsAtTheStartMovesAfterAMomentAndHidesNearTheEnd) {
  const vec2 from = start->PivotScreenPosition();
  // A wait of 0.5 s and a flight of 1 s. The moment in place is added to both, which is why the
  // icon is still flying at 1.69 s and has landed by 1.78 s.
  motion->GoTo(start, kEnd, 0.5f, 1);
  Step(kFrame, 30);  // 0.47 s
  EXPECT_FALSE(element->IsVisible());
  Step(kFrame, 4);  // 0.53 s
  EXPECT_TRUE(element->IsVisible());
  EXPECT_EQ(At(), from);
  Step(kFrame, 8);  // 0.66 s: still shown in place
  EXPECT_EQ(At(), from);
  Step(kFrame, 40);  // 1.28 s: well into the flight
  EXPECT_GT(At().y, from.y + 100);
  EXPECT_LT(At().y, kEnd.y - 100);
  EXPECT_TRUE(element->IsVisible());
  Step(kFrame, 26);  // 1.69 s: past nine tenths of it
  EXPECT_FALSE(element->IsVisible());
  EXPECT_TRUE(motion->IsFlying());
  Step(kFrame, 6);  // 1.78 s
  EXPECT_FALSE(motion->IsFlying());
  EXPECT_EQ(At(), kEnd);
}

TEST_F(PointToPointMotionTest, WithoutAStartPointTheFlightStartsAtTheOrigin) {
  motion->GoTo(nullptr, kEnd, 0, 1);
  Step(kFrame, 2);
  EXPECT_TRUE(element->IsVisible());
  EXPECT_EQ(At(), vec2(0));
}

TEST_F(PointToPointMotionTest, AnotherGoToDuringAFlightStartsItOver) {
  motion->GoTo(start, kEnd, 0, 1);
  Step(kFrame, 40);
  // Makes sure that the first flight has left its start; otherwise finding the icon there later
  // would prove nothing about starting over.
  ASSERT_GT(At().y, start->PivotScreenPosition().y);
  motion->GoTo(start, kEnd, 0.25f, 1);
  Step(kFrame);
  EXPECT_FALSE(element->IsVisible()) << "hidden again for the new start";
  // 17 frames since the second GoTo are 0.27 s, just past its wait of 0.25 s.
  Step(kFrame, 16);
  EXPECT_TRUE(element->IsVisible());
  EXPECT_EQ(At(), start->PivotScreenPosition());
}

TEST_F(PointToPointMotionTest, AFlyingElementWithoutARectTransformSaysWhereToPutIt) {
  auto* loose = scene().CreateObject("Loose")->AddComponent<PointToPointMotion>();
  // Without a RectTransform the element cannot be placed on screen, so GoTo logs an error and
  // starts no flight.
  loose->GoTo(start, kEnd, 0, 1);
  EXPECT_FALSE(loose->IsFlying());
  EXPECT_TRUE(ErrorMentions("put it on a UI object"));
}

}  // namespace
}  // namespace KeloCasualGameKit::Testing
