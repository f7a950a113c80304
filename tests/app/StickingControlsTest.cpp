// The sticking and colouring controls as the main scene builds them after its file: drawn and pressable only
// while their section shows them.
#include "app/SectionControls.h"

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/OverlayBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "game/coloring/ColoringSection.h"
#include "game/sticking/StickingSection.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

const std::vector<std::string> kHoldButtons = {"RotateLeftBTN", "RotateRightBTN", "LeftBTN",
                                               "RightBTN",      "UpBTN",          "DownBTN"};

// Built as the main scene does (inside a construction scope) and as code outside one would.
class StickingControlsTest : public EngineFixture, public ::testing::WithParamInterface<bool> {
 protected:
  StickingControlsTest() {
    Screen::Set(540, 960);
    if (GetParam()) {
      Scene::ConstructionScope scope(scene());
      Build();
    } else {
      Build();
    }
    // The first frame's pointer pass runs before the components' Start, which puts in a start state
    // set after they woke; from the second frame on, what is hit is what is drawn.
    Step(1.0f / 60.0f, 2);
    for (const std::string& name : kHoldButtons) {
      Button* button = ButtonNamed(name);
      button->onPressed.AddListener([this, name] { pressed.push_back(name); });
    }
  }

  void Build() {
    sticking = scene().CreateObject("StickingSection")->AddComponent<StickingSection>();
    coloring = scene().CreateObject("ColoringSection")->AddComponent<ColoringSection>();
    BuildSectionControls(scene(), *sticking, *coloring);
  }

  Button* ButtonNamed(const std::string& name) {
    return scene().Find("StickingControls/StickingControlsRoot/" + name)->GetComponent<Button>();
  }

  // Whether any graphic of the control (its own or one below it) is drawn, as the window's overlay
  // pass builds it after the frame's updates.
  static bool Drawn(const Component& control) {
    for (Canvas* canvas : UiEventSystem::canvases()) {
      OverlayBatch batch;
      canvas->BuildOverlay(batch);
      for (const Canvas::Node& node : canvas->nodes()) {
        for (const Transform* t = &node.graphic->transform(); t; t = t->parent()) {
          if (t == &control.transform()) return true;
        }
      }
    }
    return false;
  }

  static vec2 CentreOf(const Component& control) {
    return control.gameObject().GetComponent<RectTransform>()->screenRect().center();
  }

  // Presses and releases at the control's centre; true when the press landed on the UI.
  bool PressOn(const Component& control) {
    const vec2 at = CentreOf(control);
    const bool over = UiEventSystem::IsOverUi(at);
    Press(at);
    Step();
    Release(at);
    Step();
    return over;
  }

  void ExpectAllHidden() {
    for (const std::string& name : kHoldButtons) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(Drawn(*ButtonNamed(name)));
      EXPECT_FALSE(PressOn(*ButtonNamed(name)));
    }
    EXPECT_TRUE(pressed.empty()) << "a hidden button takes no press";
    EXPECT_FALSE(Drawn(*sticking->nextButtonUIE));
    EXPECT_FALSE(UiEventSystem::IsOverUi(CentreOf(*sticking->nextButtonUIE)));
  }

  StickingSection* sticking = nullptr;
  ColoringSection* coloring = nullptr;
  std::vector<std::string> pressed;
};

TEST_P(StickingControlsTest, NothingIsDrawnOrPressableBeforeItsSectionShowsIt) {
  ExpectAllHidden();
  EXPECT_FALSE(Drawn(*coloring->coloringPartProgress)) << "the colouring screen's progress bar too";
}

TEST_P(StickingControlsTest, TheGroupShowsTheHoldButtonsAndTheNextButtonKeepsItsOwnTiming) {
  sticking->myUIEG->SetVisibility(true);
  StepFor(0.5f);
  for (const std::string& name : kHoldButtons) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Drawn(*ButtonNamed(name)));
    EXPECT_TRUE(PressOn(*ButtonNamed(name)));
  }
  EXPECT_EQ(pressed, kHoldButtons);
  EXPECT_FALSE(Drawn(*sticking->nextButtonUIE)) << "on the guided first level it waits for the first drag";
  sticking->nextButtonUIE->SetVisibility(true);
  StepFor(0.5f);
  EXPECT_TRUE(Drawn(*sticking->nextButtonUIE));

  sticking->myUIEG->SetVisibility(false);
  sticking->nextButtonUIE->SetVisibility(false);
  StepFor(0.5f);
  pressed.clear();
  ExpectAllHidden();
}

INSTANTIATE_TEST_SUITE_P(Building, StickingControlsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InAScope" : "OutsideAScope"; });

}  // namespace
}  // namespace Engine::Testing
