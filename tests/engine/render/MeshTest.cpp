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
