/*
 * Checks the geometry of axis-aligned boxes: the distance at which a ray enters, the numbering of
 * the corners, and the box that encloses a rotated one.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

TEST(BoundsTest, RayEntersAtTheNearFaceOrMisses) {
  // The second argument is the full size, not the half size: the box spans z from 4 to 6, so a ray
  // from the origin enters at 4, and one from z = 10 going back enters at 10 - 6 = 4.
  const Bounds box(vec3(0, 0, 5), vec3(2));
  struct Case {
    Ray ray;
    std::optional<float> distance;
  };
  const Case cases[] = {
      {Ray(vec3(0), kForward), 4.0f},
      {Ray(vec3(0, 0, 5), kForward), 0.0f},          // starts inside
      {Ray(vec3(0), -kForward), std::nullopt},       // points away
      {Ray(vec3(3, 0, 0), kForward), std::nullopt},  // parallel, beside it
      {Ray(vec3(0, 0, 10), -kForward), 4.0f},
  };
  for (const Case& c : cases) {
    const auto hit = box.IntersectRay(c.ray);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (hit) {
      EXPECT_NEAR(*hit, *c.distance, 1e-5f);
    }
  }
}

// Each bit of the index picks the high face of one axis: 1 for x, 2 for y, 4 for z. Corner 6 = 4 +
// 2 is therefore low x, high y, high z.
TEST(BoundsTest, CornersRunThroughEveryMixOfLowAndHighFaces) {
  const Bounds box = Bounds::MinMax(vec3(-1, 2, 3), vec3(4, 5, 6));
  EXPECT_EQ(box.Corner(0), box.min());
  EXPECT_EQ(box.Corner(7), box.max());
  EXPECT_EQ(box.Corner(1), vec3(4, 2, 3));
  EXPECT_EQ(box.Corner(2), vec3(-1, 5, 3));
  EXPECT_EQ(box.Corner(4), vec3(-1, 2, 6));
  EXPECT_EQ(box.Corner(6), vec3(-1, 5, 6));
}

TEST(BoundsTest, RotatedBoxGrowsToStayAxisAligned) {
  const Bounds unit(vec3(0), vec3(2, 2, 2));
  const mat4 turn = glm::translate(mat4(1), vec3(1, 0, 0)) * glm::mat4_cast(AngleAxis(45, kUp));
  const Bounds turned = unit.Transformed(turn);
  EXPECT_NEAR(turned.center.x, 1, 1e-5f);
  EXPECT_NEAR(turned.extents.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(turned.extents.y, 1, 1e-5f);
}

}  // namespace
}  // namespace Engine
