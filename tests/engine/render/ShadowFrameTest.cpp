#include "engine/render/ShadowFrame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class ShadowFrameTest : public Testing::EngineFixture {
 protected:
  ShadowFrameTest() {
    Screen::Set(540, 960);
    camera_ = scene().CreateObject("Camera")->AddComponent<Camera>();
    camera_->fieldOfView = 50;
    light_ = scene().CreateObject("Sun")->AddComponent<Light>();
    light_->transform().localRotation = Euler(40, -35, 0);
    light_->shadowDistance = 15;
    light_->shadowResolution = 1024;
  }
  ~ShadowFrameTest() override { Screen::Set(540, 960); }

  // The corners of the camera's view between its near plane and the light's shadow distance.
  std::vector<vec3> CoveredCorners() const {
    std::vector<vec3> corners;
    for (const float depth : {camera_->nearClipPlane, light_->shadowDistance}) {
      const float h = std::tan(glm::radians(camera_->fieldOfView) / 2) * depth, w = h * camera_->aspect();
      for (const vec2 corner : {vec2(-w, -h), vec2(w, -h), vec2(-w, h), vec2(w, h)}) {
        corners.push_back(camera_->transform().TransformPoint(vec3(corner, depth)));
      }
    }
    return corners;
  }

  Camera* camera_ = nullptr;
  Light* light_ = nullptr;
};

// Whatever the camera's pose or the screen's shape, the part of its view that gets shadows lies in the
// map, with room towards the light for the casters in front of it.
TEST_F(ShadowFrameTest, TheMapHoldsTheCoveredPartOfTheView) {
  struct Pose {
    vec3 position, lookAt;
    glm::ivec2 screen;
  };
  const Pose poses[] = {{vec3(0, 4, -9), vec3(0, 1.5f, 2.5f), {540, 960}},
                        {vec3(6, 3.5f, -2), vec3(6, 0.7f, -0.6f), {1080, 2340}},
                        {vec3(-3, 1, 0), vec3(4, 1, 1), {1920, 1080}}};
  for (const Pose& pose : poses) {
    Screen::Set(pose.screen.x, pose.screen.y);
    camera_->transform().localPosition = pose.position;
    camera_->transform().localRotation = LookRotation(pose.lookAt - pose.position);
    const ShadowFrame frame = ShadowFrame::Fit(*camera_, *light_);
    for (const vec3& corner : CoveredCorners()) {
      const vec4 clip = frame.viewProjection * vec4(corner, 1);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(clip[axis], -1.0f) << axis;
        EXPECT_LE(clip[axis], 1.0f) << axis;
      }
    }
    // A caster up the light's beam from the covered part still lands in the map, and in the box of
    // the casters that are drawn.
    const vec3 caster =
        camera_->transform().position() - light_->transform().forward() * (ShadowFrame::kCasterReach * 0.9f);
    EXPECT_GE((frame.viewProjection * vec4(caster, 1)).z, -1.0f);
    for (const vec3& point : CoveredCorners()) {
      const vec4 clip = frame.casterBox * vec4(point, 1);
      EXPECT_LE(std::abs(clip.x), 1.0001f);
      EXPECT_LE(std::abs(clip.y), 1.0001f);
    }
    EXPECT_GE((frame.casterBox * vec4(caster, 1)).z, -1.0f);
  }
}

// Beside the camera's view, out of the light's path to it, a caster shadows nothing seen: it falls
// out of the casters' box, though the map's bounding sphere reaches it.
TEST_F(ShadowFrameTest, ACasterBesideTheViewIsLeftOutOfTheMap) {
  light_->transform().localRotation = Euler(90, 0, 0);  // straight down
  camera_->transform().localPosition = vec3(0, 2, -8);
  camera_->transform().localRotation = Euler(0, 0, 0);
  light_->shadowDistance = 12;
  const ShadowFrame frame = ShadowFrame::Fit(*camera_, *light_);
  const vec3 beside(5.5f, 1, 2);  // right of a 540x960 view, which is about 3.8 wide there
  const vec4 inMap = frame.viewProjection * vec4(beside, 1);
  EXPECT_LE(std::abs(inMap.x), 1.0f) << "within the map's sphere";
  EXPECT_GT(std::abs((frame.casterBox * vec4(beside, 1)).x), 1.0f) << "but out of the casters' box";
}

// The map's texels keep their places in the world as the camera glides, so shadow edges do not crawl;
// turning the camera does not change the size of a texel.
TEST_F(ShadowFrameTest, TheTexelGridStaysStillAsTheCameraMovesAndTurns) {
  camera_->transform().localPosition = vec3(0, 3, -8);
  const ShadowFrame first = ShadowFrame::Fit(*camera_, *light_);
  const auto texelPhase = [](const ShadowFrame& frame, vec3 world) {
    const vec4 clip = frame.viewProjection * vec4(world, 1);
    const vec2 texels = (vec2(clip) * 0.5f + 0.5f) * 1024.0f;
    return texels - glm::floor(texels);
  };
  const vec3 mark(0.37f, 0.81f, 2.2f);
  for (const vec3 step : {vec3(0.013f, 0, 0), vec3(0.3f, 0.2f, 0.1f), vec3(-1.7f, 0.4f, 0.9f)}) {
    camera_->transform().localPosition = vec3(0, 3, -8) + step;
    camera_->transform().localRotation = Euler(10 * step.x, 25 * step.y, 0);
    const ShadowFrame moved = ShadowFrame::Fit(*camera_, *light_);
    EXPECT_FLOAT_EQ(moved.texelWorld, first.texelWorld);
    const vec2 shift = glm::abs(texelPhase(moved, mark) - texelPhase(first, mark));
    EXPECT_LT(std::min(shift.x, 1 - shift.x), 2e-2f);  // a phase of 0.99 is one of -0.01
    EXPECT_LT(std::min(shift.y, 1 - shift.y), 2e-2f);
  }
}

TEST_F(ShadowFrameTest, TheTextureMatrixTakesTheMapToZeroToOne) {
  const ShadowFrame frame = ShadowFrame::Fit(*camera_, *light_);
  const vec3 centre = camera_->transform().position() + camera_->transform().forward() * 5.0f;
  const vec4 clip = frame.viewProjection * vec4(centre, 1);
  const vec4 texture = frame.TextureMatrix() * vec4(centre, 1);
  EXPECT_NEAR(texture.x, clip.x * 0.5f + 0.5f, 1e-5f);
  EXPECT_NEAR(texture.z, clip.z * 0.5f + 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Engine
