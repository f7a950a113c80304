#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MeshTest, GridHasItsCellsUvsAndFacesTheCamera) {
  const Mesh grid = Mesh::Grid(vec2(2, 1), 64, 32);
  EXPECT_EQ(grid.vertexCount(), 65 * 33);
  EXPECT_EQ(grid.triangleCount(), 64 * 32 * 2);
  EXPECT_EQ(grid.Problem(), "");
  EXPECT_EQ(grid.bounds().size(), vec3(2, 1, 0));
  EXPECT_EQ(grid.uv().front(), vec2(0, 0));
  EXPECT_EQ(grid.uv().back(), vec2(1, 1));
  Mesh recalculated = grid;
  recalculated.RecalculateNormals();
  EXPECT_NEAR(glm::distance(recalculated.normals()[100], vec3(0, 0, -1)), 0, 1e-5f);
}

TEST(MeshTest, SheetLiesInXZFacingUp) {
  const Mesh sheet = Mesh::Sheet(vec2(2, 1), 8, 4);
  EXPECT_NEAR(glm::distance(sheet.bounds().size(), vec3(2, 0, 1)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(sheet.vertices().back(), vec3(1, 0, 0.5f)), 0, 1e-5f);  // uv (1, 1)
  Mesh recalculated = sheet;
  recalculated.RecalculateNormals();  // the winding must still agree with the normals
  for (size_t i = 0; i < sheet.normals().size(); ++i) {
    EXPECT_NEAR(glm::distance(sheet.normals()[i], vec3(0, 1, 0)), 0, 1e-5f) << i;
    EXPECT_NEAR(glm::distance(recalculated.normals()[i], vec3(0, 1, 0)), 0, 1e-5f) << i;
  }
}

TEST(MeshTest, BoxNormalsPointOutOfEveryFace) {
  Mesh box = Mesh::Box(vec3(2));
  const std::vector<vec3> authored = box.normals();
  box.RecalculateNormals();  // from the winding: must agree with the authored normals
  for (size_t i = 0; i < authored.size(); ++i) {
    EXPECT_NEAR(glm::distance(box.normals()[i], authored[i]), 0, 1e-5f) << i;
    EXPECT_GT(glm::dot(box.vertices()[i], authored[i]), 0) << i;
  }
}

struct RoundCase {
  const char* name;
  Mesh mesh;
  vec3 boundsSize;
};

// Every triangle is wound clockwise seen from outside, agreeing with its authored normals, and every
// normal of these closed shapes around the origin points away from it.
TEST(MeshTest, RoundShapesAreClosedOutwardAndOfTheirSize) {
  const RoundCase cases[] = {
      {"Cylinder", Mesh::Cylinder(0.5f, 0.5f, 2, 16), vec3(1, 2, 1)},
      {"Cone", Mesh::Cylinder(0.5f, 0, 1, 16), vec3(1, 1, 1)},
      {"Sphere", Mesh::Sphere(0.5f, 16), vec3(1, 1, 1)},
      {"Capsule", Mesh::Capsule(0.25f, 2, 16), vec3(0.5f, 2, 0.5f)},
  };
  for (const RoundCase& round : cases) {
    SCOPED_TRACE(round.name);
    const Mesh& mesh = round.mesh;
    ASSERT_EQ(mesh.Problem(), "");
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(mesh.bounds().size()[axis], round.boundsSize[axis], 1e-3f);
    EXPECT_NEAR(glm::length(mesh.bounds().center), 0, 1e-4f);
    for (int i = 0; i < mesh.vertexCount(); ++i) {
      EXPECT_NEAR(glm::length(mesh.normals()[i]), 1, 1e-4f) << i;
      EXPECT_GT(glm::dot(mesh.vertices()[i], mesh.normals()[i]), 0) << i;
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& index = mesh.indices();
    for (size_t t = 0; t < index.size(); t += 3) {
      const vec3 face = glm::cross(v[index[t + 1]] - v[index[t]], v[index[t + 2]] - v[index[t]]);
      if (glm::length(face) < 1e-7f) continue;  // a sliver at a pole
      EXPECT_GT(glm::dot(face, n[index[t]] + n[index[t + 1]] + n[index[t + 2]]), 0) << t / 3;
    }
  }
}

// A cylinder's rim is a corner (the side's normals stay level, the caps' vertical); a sphere is smooth
// (each normal close to its direction from the centre).
TEST(MeshTest, LatheKeepsCornersSharpAndCurvesSmooth) {
  const Mesh cylinder = Mesh::Cylinder(1, 1, 2, 12);
  int side = 0, cap = 0;
  for (const vec3& normal : cylinder.normals()) {
    if (std::abs(normal.y) < 1e-5f) ++side;
    if (std::abs(std::abs(normal.y) - 1) < 1e-5f) ++cap;
  }
  EXPECT_EQ(side + cap, cylinder.vertexCount());
  EXPECT_EQ(side, 2 * 13);
  const Mesh sphere = Mesh::Sphere(1, 24);
  for (int i = 0; i < sphere.vertexCount(); ++i) {
    if (std::abs(sphere.vertices()[i].y) > 0.99f) continue;  // the poles take their one segment's normal
    EXPECT_GT(glm::dot(glm::normalize(sphere.vertices()[i]), sphere.normals()[i]), 0.995f) << i;
  }
  // A profile given top-down faces inwards: the order of the points is the outside.
  const Mesh inside = Mesh::Lathe({{1, 1}, {1, -1}}, 8);
  EXPECT_LT(glm::dot(inside.vertices()[0], inside.normals()[0]), 0);
}

TEST(MeshTest, CopyIsIndependentAndEditsBumpTheVersion) {
  const Mesh original = Mesh::Grid(vec2(1), 2, 2);
  Mesh copy = original;
  const uint64_t before = copy.version();
  copy.EditVertices()[0].z = 3;
  EXPECT_GT(copy.version(), before);
  EXPECT_EQ(original.vertices()[0].z, 0);
  EXPECT_EQ(copy.bounds().max().z, 3);  // bounds follow the edit
}

TEST(MeshTest, ProblemsAreNamed) {
  Mesh mesh;
  mesh.SetVertices({vec3(0), vec3(1), vec3(2)});
  mesh.SetIndices({0, 1, 3});
  EXPECT_EQ(mesh.Problem(), "an index points past the last vertex");
  mesh.SetIndices({0, 1});
  EXPECT_EQ(mesh.Problem(), "the index count is not a multiple of 3");
  mesh.SetIndices({0, 1, 2});
  mesh.SetUV({vec2(0)});
  EXPECT_EQ(mesh.Problem(), "there is not one texture coordinate per vertex");
}

}  // namespace
}  // namespace Engine
