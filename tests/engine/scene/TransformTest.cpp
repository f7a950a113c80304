/*
 * Builds small parent and child pairs in a Scene and checks the world poses that come out of their
 * local positions, rotations and scales. SetParent is tried with and without keeping the world
 * pose, and with a parent that would close a loop. A last test takes Euler angles to a quaternion
 * and back.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

void ExpectNear(const vec3& a, const vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  Scene scene;
  Transform& parent = scene.CreateObject("parent")->transform();
  parent.localPosition = vec3(1, 0, 0);
  parent.localRotation = Euler(0, 90, 0);
  parent.localScale = vec3(2);
  Transform& child = scene.CreateObject("child", &parent)->transform();
  // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to
  // (2, 0, 0) and moves to (3, 0, 0).
  child.localPosition = vec3(0, 0, 1);
  // +z of a parent turned 90 degrees about y points along +x.
  ExpectNear(child.position(), vec3(3, 0, 0));
  ExpectNear(child.InverseTransformPoint(vec3(3, 0, 0)), vec3(0));
  ExpectNear(child.forward(), vec3(1, 0, 0));
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
  Scene scene;
  Transform& a = scene.CreateObject("a")->transform();
  a.localPosition = vec3(5, 0, 0);
  Transform& b = scene.CreateObject("b")->transform();
  b.localPosition = vec3(1, 2, 3);
  // Keeping the world pose rewrites the local one: (1, 2, 3) less the parent's (5, 0, 0) is (-4,
  // 2, 3).
  b.SetParent(&a, true);
  ExpectNear(b.position(), vec3(1, 2, 3));
  ExpectNear(b.localPosition, vec3(-4, 2, 3));
  // Without keeping it, the local values stay and become the world pose.
  b.SetParent(nullptr, false);
  ExpectNear(b.position(), vec3(-4, 2, 3));
}

TEST(TransformTest, ACycleIsRefused) {
  Scene scene;
  Transform& a = scene.CreateObject("a")->transform();
  Transform& b = scene.CreateObject("b", &a)->transform();
  // b already hangs under a, so the call must leave both links unchanged.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  for (const vec3 degrees : {vec3(10, 20, 30), vec3(0, 270, 0), vec3(80, 5, 350), vec3(0, 0, 90)}) {
    const vec3 back = EulerAngles(Euler(degrees));
    const quat a = Euler(degrees), b = Euler(back);
    // A quaternion and its negative are the same turn, hence the absolute value; the angles
    // themselves may come back in another form.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  ExpectNear(EulerAngles(Euler(10, 20, 30)), vec3(10, 20, 30));
}

}  // namespace
}  // namespace Engine
