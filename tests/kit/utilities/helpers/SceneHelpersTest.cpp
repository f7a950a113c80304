/*
 * Tests two scene components by stepping the fixture's scene: one turns its object by game time,
 * the other offers a shared instance that switches a camera object on and off.
 */
#include <gtest/gtest.h>

#include "kit/utilities/helpers/AutoRotate.h"
#include "kit/utilities/helpers/ObjectToUIManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneHelpersTest : public Engine::Testing::EngineFixture {};

TEST_F(SceneHelpersTest, AutoRotateTurnsByDegreesPerSecondOfGameTime) {
  auto* rotate = scene().CreateObject("spinner")->AddComponent<AutoRotate>();
  Step();
  rotate->RotationDirection = {0, 90, 0};
  // Four steps of 0.25 s at 90 degrees per second make a quarter turn about y, which swings
  // forward from +z to +x.
  Step(0.25f, 4);
  const Engine::vec3 forward = rotate->transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-4f);
  EXPECT_NEAR(forward.z, 0, 1e-4f);
  // At time scale 0 the steps add no game time, so the direction must hold.
  Engine::Time::SetTimeScale(0);
  Step(0.25f, 4);
  EXPECT_NEAR(rotate->transform().forward().x, 1, 1e-4f);
  Engine::Time::SetTimeScale(1);
}

TEST_F(SceneHelpersTest, ThePreviewCameraIsOffUntilAScreenAsksForIt) {
  Engine::GameObject* camera = scene().CreateObject("preview camera");
  auto* manager = scene().CreateObject("manager")->AddComponent<ObjectToUIManager>();
  manager->myCamera = camera;
  auto* second = scene().CreateObject("second")->AddComponent<ObjectToUIManager>();
  Step();
  // The second manager does not replace the first as the shared instance.
  EXPECT_EQ(ObjectToUIManager::Instance.get(), manager);
  EXPECT_FALSE(camera->activeSelf());
  ObjectToUIManager::Instance->EnableCamera();
  EXPECT_TRUE(camera->activeSelf());
  ObjectToUIManager::Instance->DisableCamera();
  EXPECT_FALSE(camera->activeSelf());
  second->EnableCamera();  // no camera set: reported, nothing else
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 2u);
}

}  // namespace
