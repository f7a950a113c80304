// The twinkling star of a special slot, stepped with fixed times: hidden when enabled, then shown and
// hidden in turn for the drawn durations, and started afresh each time it is enabled again.
#include "game/levelselection/StarUIElement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr float kStep = 1.0f / 64;

class StarUIElementTest : public Engine::Testing::EngineFixture {
 protected:
  // A star whose ranges are single values, so that its timeline is known: first shown after 0.5 s,
  // shown for 1 s, hidden for 2 s.
  StarUIElement& MakeStar() {
    Engine::Scene::ConstructionScope scope(scene());
    Engine::GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject& object =
        Engine::UiFactory::CreateImage(canvas->transform(), "Star", {}, Engine::kWhite)->gameObject();
    element = object.AddComponent<UiElement>();
    StarUIElement* star = object.AddComponent<StarUIElement>();
    star->firstShowAfter = {0.5f, 0.5f};
    star->showDurationRange = {1, 1};
    star->hiddenDurationRange = {2, 2};
    return *star;
  }
  // Whether the star is shown at each of the times, in seconds from now.
  std::vector<bool> ShownAt(const std::vector<float>& times) {
    std::vector<bool> shown;
    const float start = Engine::Time::time();
    for (const float t : times) {
      while (Engine::Time::time() - start + kStep * 0.5f < t) Step(kStep);
      shown.push_back(element->IsVisible());
    }
    return shown;
  }

  UiElement* element = nullptr;
};

TEST_F(StarUIElementTest, TheStarKeepsShowingAndHidingForTheDrawnDurations) {
  StarUIElement& star = MakeStar();
  EXPECT_EQ(star.myUIE.get(), element) << "its own element when none is set";
  EXPECT_FALSE(element->IsVisible()) << "hidden at once when enabled, though the element starts visible";
  EXPECT_EQ(ShownAt({0.48f, 0.52f, 1.48f, 1.52f, 3.48f, 3.52f, 4.48f, 4.52f}),
            (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

TEST_F(StarUIElementTest, EnablingTheStarAgainStartsItsCycleAfresh) {
  StarUIElement& star = MakeStar();
  ShownAt({0.75f});
  ASSERT_TRUE(element->IsVisible());
  star.gameObject().SetActive(false);
  star.gameObject().SetActive(true);
  EXPECT_FALSE(element->IsVisible());
  EXPECT_EQ(ShownAt({0.48f, 0.52f}), (std::vector<bool>{false, true})) << "the first wait again";
}

}  // namespace
