/*
 * Builds a frustum from a projection matrix alone, which leaves the camera at the origin, and
 * checks boxes inside, outside and across its planes.
 */
#include "engine/math/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// A camera at the origin looking along +z (left-handed), 60° high, square, seeing from 0.3 to 100.
TEST(FrustumTest, TellsWhichBoxesTheCameraCanSee) {
  const Frustum frustum(glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f));
  struct Case {
    const char* name;
    Bounds box;
    bool seen;
  };
  // At z = 10 the view reaches 10 * tan(30°), about 5.77, to each side. The box across the right
  // edge starts at x = 5 and is seen; the one off the left ends at x = -19 and is not.
  const Case cases[] = {
      {"ahead", Bounds(vec3(0, 0, 10), vec3(1)), true},
      {"behind", Bounds(vec3(0, 0, -10), vec3(1)), false},
      {"beside, off the left edge", Bounds(vec3(-20, 0, 10), vec3(1)), false},
      {"across the right edge", Bounds(vec3(6, 0, 10), vec3(2)), true},
      {"above the top", Bounds(vec3(0, 20, 10), vec3(1)), false},
      {"beyond the far plane", Bounds(vec3(0, 0, 150), vec3(1)), false},
      {"around the eye", Bounds(vec3(0), vec3(4)), true},
      {"flat, facing the camera", Bounds(vec3(0, 0, 5), vec3(2, 2, 0)), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.Intersects(c.box), c.seen) << c.name;
  }
}

}  // namespace
}  // namespace Engine
