/*
 * Checks the way from world to screen and back on a screen of fixed size, then which camera counts
 * as the main one. Screen points are in pixels from the bottom left, with the depth ahead of the
 * camera as z. The fixture's camera starts at the origin looking along +z; the later tests switch
 * it off and on to see how main and OverUiCameras choose among the enabled cameras.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class CameraTest : public Testing::EngineFixture {
 protected:
  CameraTest() {
    // The expected pixels and the aspect of 0.5625 below rest on this size.
    Screen::Set(540, 960);
    camera = scene().CreateObject("Main Camera")->AddComponent<Camera>();
  }
  Camera* camera;
};

TEST_F(CameraTest, CentreAndEdgesOfTheScreen) {
  // A camera at the origin looking along +z: the view axis hits the screen's centre, and a point at
  // the top edge of the frustum maps to the top row.
  const float top = std::tan(glm::radians(30.0f)) * 10;
  struct Case {
    vec3 world;
    vec3 screen;
  };
  // At depth 10 half the view's height is tan 30° × 10, about 5.77, and half its width is 5.77 ×
  // 0.5625, about 3.25. The last case is the bottom left corner, pixel (0, 0).
  const Case cases[] = {
      {{0, 0, 10}, {270, 480, 10}},
      {{0, top, 10}, {270, 960, 10}},
      {{top * 0.5625f, 0, 10}, {540, 480, 10}},  // aspect 540 / 960
      {{-top * 0.5625f, -top, 10}, {0, 0, 10}},
  };
  for (const Case& c : cases) {
    const vec3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(glm::distance(screen, c.screen), 0, 1e-3f) << c.world.x << "," << c.world.y;
  }
}

TEST_F(CameraTest, RayThroughAPixelPassesThroughThePointSeenThere) {
  camera->transform().localPosition = vec3(1, 2, -5);
  camera->transform().localRotation = Euler(20, -35, 0);
  camera->fieldOfView = 45;
  const vec3 world(0.3f, 1.1f, 2);
  const vec3 screen = camera->WorldToScreenPoint(world);
  const Ray ray = camera->ScreenPointToRay(vec2(screen));
  const vec3 toPoint = world - ray.origin;
  // For unit vectors the cross product's length is the sine of the angle between them, so it is
  // zero for the opposite direction too. The dot product below rules that out.
  EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toPoint))), 0, 1e-4f);
  EXPECT_GT(glm::dot(ray.direction, toPoint), 0);
  // The ray starts on the near plane.
  EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
  auto* second = scene().CreateObject("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  scene().Destroy(&second->gameObject());
  // The first camera is still disabled, so once the second is gone there is none left to choose.
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasOverTheUiAreNeverMainAndComeInTheirOrder) {
  camera->SetEnabled(false);
  const auto overUi = [this](const char* name, int order) {
    auto* preview = scene().CreateObject(name)->AddComponent<Camera>();
    preview->overUi = true;
    preview->overUiOrder = order;
    preview->SetEnabled(false);  // enabled again below, so that the flag counts from the start
    preview->SetEnabled(true);
    return preview;
  };
  // The later one is made first, so the expected order can come from overUiOrder alone.
  Camera* late = overUi("Late", 30);
  Camera* early = overUi("Early", 5);
  EXPECT_EQ(Camera::main(), nullptr) << "only cameras over the UI are enabled";
  camera->SetEnabled(true);
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(Camera::OverUiCameras(), (std::vector<Camera*>{early, late}));
  late->SetEnabled(false);
  EXPECT_EQ(Camera::OverUiCameras(), std::vector<Camera*>{early});
}

TEST_F(CameraTest, ProjectionAgreesWithWorldToScreen) {
  camera->transform().localPosition = vec3(0, 1, -3);
  const vec3 world(0.5f, 0.2f, 4);
  const vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * vec4(world, 1);
  // Dividing by w gives -1 to 1 across the screen. Adding 1 and multiplying by half the size, 270
  // and 480, gives pixels.
  const vec2 pixel((clip.x / clip.w + 1) * 270, (clip.y / clip.w + 1) * 480);
  EXPECT_NEAR(glm::distance(pixel, vec2(camera->WorldToScreenPoint(world))), 0, 1e-3f);
  EXPECT_GT(clip.z / clip.w, -1);
  EXPECT_LT(clip.z / clip.w, 1);
}

}  // namespace
}  // namespace Engine
