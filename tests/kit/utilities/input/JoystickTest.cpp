/*
 * Tests an on-screen stick that appears when the finger goes down, reports its offset and hides on
 * release. The fixture wires base and knob to the component inside a construction scope, so the
 * references are set before it wakes, and collects what OnValueChange sends. The value is the
 * finger's offset from the press point divided by the maximum distance, limited to length 1.
 */
#include "kit/utilities/input/Joystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using Engine::vec2;
using Engine::vec3;

class JoystickTest : public Engine::Testing::EngineFixture {
 protected:
  JoystickTest() {
    Engine::Screen::Set(540, 960);
    Engine::Canvas* canvas = Engine::Testing::MakeCanvas(scene());
    Engine::RectTransform* base =
        Engine::Testing::MakeBox(scene(), "Base", canvas->transform(), {0, 0}, {10, 10});
    Engine::RectTransform* knob =
        Engine::Testing::MakeBox(scene(), "Knob", base->transform(), {0, 0}, {5, 5});
    // The base starts switched off, so the press test can see the component show it.
    base->gameObject().SetActive(false);
    Engine::Scene::ConstructionScope scope(scene());
    stick = canvas->gameObject().AddComponent<Joystick>();
    stick->joystickRT = base;
    stick->stickRT = knob;
    stick->OnValueChange.AddListener([this](vec3 value) { values.push_back(value); });
  }

  Joystick* stick = nullptr;
  std::vector<vec3> values;
};

TEST_F(JoystickTest, SizesFollowTheScreenWidth) {
  Step();
  EXPECT_NEAR(stick->stickMaxDistance(), 27, 1e-4f);  // 0.1 × 540 / 2 pixels
  // Canvas sizes are screen pixels divided by the canvas scale, so 54 pixels become 54 / scale.
  const float scale = Engine::Canvas().scaleFactor();
  EXPECT_NEAR(stick->joystickSize(), 54 / scale, 1e-3f);
  EXPECT_EQ(stick->joystickRT->sizeDelta, vec2(stick->joystickSize()));
}

TEST_F(JoystickTest, ShowsWhereTheFingerGoesDownAndHidesOnRelease) {
  Step();
  Press({100, 200});
  Step();
  EXPECT_TRUE(stick->IsActive());
  EXPECT_TRUE(stick->joystickRT->gameObject().activeSelf());
  Move({110, 200});
  Step();
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back().x, 10.0f / 27.0f, 1e-4f);
  Release({110, 200});
  Step();
  EXPECT_FALSE(stick->IsActive());
  EXPECT_FALSE(stick->joystickRT->gameObject().activeSelf());
}

TEST_F(JoystickTest, TheValueNeverExceedsOne) {
  Step();
  Press({270, 480});
  Step();
  for (vec2 to : {vec2(540, 960), vec2(0, 480), vec2(300, 0), vec2(290, 480)}) {
    Move(to);
    Step();
    EXPECT_LE(glm::length(values.back()), 1.0f + 1e-6f);
  }
  // After three far moves the finger is 20 pixels from the press point and the value is 20 / 27
  // again, so going past the limit did not shift the origin.
  EXPECT_NEAR(values.back().x, 20.0f / 27.0f, 1e-4f);
}

}  // namespace
}  // namespace KeloUtilities
