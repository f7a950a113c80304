/*
 * Tests turning a pointer drag into value steps. Drag presses, moves and releases over whole
 * frames while the fixture collects what OnValueChange sends. A step is the pointer's movement
 * since the last frame divided by the screen size, times the sensitivity, and nothing is sent
 * until ChangeControlableState switches the component on.
 */
#include "kit/utilities/input/DragMove.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using Engine::vec2;
using Engine::vec3;

class DragMoveTest : public Engine::Testing::EngineFixture {
 protected:
  DragMoveTest() {
    Engine::Screen::Set(500, 1000);
    drag = scene().CreateObject("drag")->AddComponent<DragMove>();
    drag->OnValueChange.AddListener([this](vec3 step) { steps.push_back(step); });
    Step();
  }

  // Presses at `from`, moves to `to` over `frames` frames, releases there.
  void Drag(vec2 from, vec2 to, int frames) {
    Press(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      // Counting from 1 makes the first move differ from the press point and the last one end on
      // `to`.
      Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
    Release(to);
    Step();
  }

  vec3 Sum() const {
    vec3 sum(0);
    for (const vec3& step : steps) sum += step;
    return sum;
  }

  DragMove* drag = nullptr;
  std::vector<vec3> steps;
};

TEST_F(DragMoveTest, NothingHappensUntilSwitchedOn) {
  Drag({100, 100}, {400, 500}, 3);
  EXPECT_TRUE(steps.empty());
}

TEST_F(DragMoveTest, StepsAreScreenFractionsAfterThePressFrame) {
  drag->ChangeControlableState(true);
  Drag({0, 100}, {500, 600}, 5);
  // Five moves and the release frame; the press frame reports nothing.
  ASSERT_EQ(steps.size(), 6u);
  // One move is 100 by 100 pixels on a 500 by 1000 screen, so 0.2 and 0.1.
  EXPECT_NEAR(steps[0].x, 0.2f, 1e-6f);
  EXPECT_NEAR(steps[0].y, 0.1f, 1e-6f);
  EXPECT_EQ(steps.back(), vec3(0));
  EXPECT_NEAR(Sum().x, 1, 1e-5f);
  EXPECT_NEAR(Sum().y, 0.5f, 1e-5f);
  EXPECT_FALSE(drag->active());
}

TEST_F(DragMoveTest, SensitivityScalesEveryStep) {
  drag->ChangeControlableState(true);
  drag->sensitivity = 2;
  // 250 of 500 pixels is half the width, and the sensitivity doubles it to 1.
  Drag({0, 0}, {250, 0}, 2);
  EXPECT_NEAR(Sum().x, 1, 1e-5f);
}

TEST_F(DragMoveTest, APressOnTheUiStartsNoDrag) {
  Engine::Canvas* canvas = Engine::Testing::MakeCanvas(scene());
  Engine::Testing::MakeBox(scene(), "Button", canvas->transform(), {0, 0}, {400, 400});
  drag->ChangeControlableState(true);
  Step();
  // Control is on, so it is the box under the press point at the screen centre that keeps the drag
  // from starting.
  Drag({250, 500}, {450, 100}, 3);
  EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace KeloUtilities
