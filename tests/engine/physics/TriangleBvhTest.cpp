#include "engine/physics/TriangleBvh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Engine {
namespace {

// Rays from all round the mesh's box towards random points near it, and a quarter of them aimed
// straight at a vertex, where several triangles are hit at the same distance and the lowest must win.
std::vector<Ray> RaysAround(const Mesh& mesh, int count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  const Bounds box = mesh.bounds();
  const float reach = 2 * glm::length(box.extents) + 1;
  std::vector<Ray> rays;
  for (int i = 0; i < count; ++i) {
    const vec3 from = box.center + reach * vec3(unit(random), unit(random), unit(random));
    const vec3 to = i % 4 == 0
                        ? mesh.vertices()[static_cast<size_t>(i) % mesh.vertices().size()]
                        : box.center + 1.2f * box.extents * vec3(unit(random), unit(random), unit(random));
    Ray ray;  // left unnormalised, as a collider's ray is once in the mesh's own space
    ray.origin = from;
    ray.direction = (to - from) * 0.37f;
    rays.push_back(ray);
  }
  // Rays straight down on a sheet and along its plane, where a box has no thickness on one axis.
  rays.push_back({box.center + vec3(0, 1, 0), -kUp});
  rays.push_back({box.center + vec3(-2 * reach, 0, 0.013f), kRight});
  return rays;
}

int ExpectSameHits(const TriangleBvh& tree, const Mesh& mesh, const std::vector<Ray>& rays) {
  int hits = 0;
  for (const Ray& ray : rays) {
    const TriangleHit expected = NearestTriangleBruteForce(mesh, ray);
    const TriangleHit actual = tree.Nearest(mesh, ray);
    EXPECT_EQ(actual.triangle, expected.triangle) << "ray from " << ray.origin.x << ", " << ray.origin.y;
    if (expected.triangle >= 0) {
      EXPECT_EQ(actual.t, expected.t);
      EXPECT_EQ(actual.u, expected.u);
      EXPECT_EQ(actual.v, expected.v);
      ++hits;
    }
  }
  return hits;
}

// A peel's shape: the sheet's far half wrapped round a thin cylinder and laid back over the near half.
void Fold(Mesh& mesh) {
  constexpr float kRadius = 0.05f, kPi = 3.14159265f;
  for (vec3& vertex : mesh.EditVertices()) {
    const float s = vertex.x;
    if (s <= 0) continue;
    vertex.x = s < kPi * kRadius ? kRadius * std::sin(s / kRadius) : -(s - kPi * kRadius);
    vertex.y = s < kPi * kRadius ? kRadius * (1 - std::cos(s / kRadius)) : 2 * kRadius;
  }
}

TEST(TriangleBvhTest, FindsWhatEveryTriangleInTurnFindsOnEachShape) {
  struct Case {
    const char* name;
    Mesh mesh;
  };
  Mesh folded = Mesh::Sheet(vec2(1.2f), 64, 64);
  Fold(folded);
  const Case cases[] = {{"sticker sheet", Mesh::Sheet(vec2(1.2f), 64, 64)},
                        {"folded sheet", folded},
                        {"sphere", Mesh::Sphere(0.5f, 32)},
                        {"one triangle", Mesh::Grid(vec2(1), 1, 1)}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TriangleBvh tree;
    tree.Build(test.mesh);
    EXPECT_GT(ExpectSameHits(tree, test.mesh, RaysAround(test.mesh, 2000)), 200);
  }
}

TEST(TriangleBvhTest, FollowsABendByRefittingAndNewTrianglesByBuilding) {
  auto mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(1.2f), 64, 64));
  TriangleBvh tree;
  tree.Follow(mesh);
  Fold(*mesh);
  tree.Follow(mesh);
  EXPECT_EQ(tree.buildCount(), 1);
  EXPECT_GT(ExpectSameHits(tree, *mesh, RaysAround(*mesh, 1000)), 100);

  *mesh = Mesh::Sheet(vec2(0.5f), 8, 8);  // fewer triangles in the same mesh
  tree.Follow(mesh);
  EXPECT_EQ(tree.buildCount(), 2);
  auto other = std::make_shared<Mesh>(Mesh::Sheet(vec2(2.0f), 8, 8));  // same counts, another mesh
  tree.Follow(other);
  EXPECT_EQ(tree.buildCount(), 3);
  EXPECT_GT(ExpectSameHits(tree, *other, RaysAround(*other, 500)), 50);
}

TEST(TriangleBvhTest, AnEmptyMeshIsNeverHit) {
  auto mesh = std::make_shared<Mesh>();
  TriangleBvh tree;
  tree.Follow(mesh);
  EXPECT_EQ(tree.Nearest(*mesh, Ray(vec3(0, 1, 0), -kUp)).triangle, -1);
}

}  // namespace
}  // namespace Engine
