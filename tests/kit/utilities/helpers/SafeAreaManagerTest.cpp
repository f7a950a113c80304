/*
 * Tests that panels get anchors equal to the safe rectangle divided by the screen size, or fill
 * the screen when no provider is set. Provider and screen size are set before FittedPanel builds
 * the canvas, because the anchors are checked straight after, with no frame in between.
 */
#include "kit/utilities/helpers/SafeAreaManager.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "kit/utilities/helpers/DeviceSafeArea.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

class SafeAreaManagerTest : public Engine::Testing::EngineFixture {
 protected:
  // The provider is static and would otherwise carry over into the next test.
  ~SafeAreaManagerTest() override { DeviceSafeArea::SetProvider(nullptr); }

  Engine::RectTransform* FittedPanel() {
    Engine::Scene::ConstructionScope scope(scene());
    Engine::GameObject* root = scene().CreateObject("Canvas");
    root->AddComponent<Engine::Canvas>();
    auto* panel = scene().CreateObject("Panel", &root->transform())->AddComponent<Engine::RectTransform>();
    // The null entry checks that an empty slot in the list does no harm.
    root->AddComponent<SafeAreaManager>()->safeAreaTransforms = {panel, nullptr};
    return panel;
  }
};

TEST_F(SafeAreaManagerTest, PanelsAreAnchoredToTheSafeArea) {
  Engine::Screen::Set(1000, 2000);
  DeviceSafeArea::SetProvider([] { return Engine::Rect{0, 100, 1000, 1800}; });
  Engine::RectTransform* panel = FittedPanel();
  // The rectangle is x, y, width, height: 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
  EXPECT_EQ(panel->anchorMin, Engine::vec2(0, 0.05f));
  EXPECT_EQ(panel->anchorMax, Engine::vec2(1, 0.95f));
  Engine::Screen::Set(540, 960);
}

TEST_F(SafeAreaManagerTest, WithoutADeviceReportThePanelsFillTheScreen) {
  Engine::RectTransform* panel = FittedPanel();
  EXPECT_EQ(panel->anchorMin, Engine::vec2(0));
  EXPECT_EQ(panel->anchorMax, Engine::vec2(1));
}

}  // namespace
}  // namespace KeloUtilities
