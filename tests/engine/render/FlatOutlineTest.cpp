/*
 * Checks when a mesh may be drawn as two triangles over its outline. Find returns indices into the
 * mesh's own vertices, or an empty list when the mesh must be drawn whole. The first test measures
 * the triangles it returns against the mesh by winding, area and corners. The second mostly takes
 * one flat grid, spoils one thing at a time and expects the empty list. The helpers that change a
 * mesh take it by value, so the grid is the same for each case.
 */
#include "engine/render/FlatOutline.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace Engine {
namespace {

// The cross product of two sides is twice the triangle's area long, and its dot product with the
// unit normal adds a sign for the winding. For (0,0,0), (1,0,0), (0,1,0) and a normal of +z it
// gives 1, for an area of 0.5; swapping two corners gives -1. The pointer must lead to three valid
// indices.
float TwiceArea(const std::vector<vec3>& p, const uint32_t* t, vec3 normal) {
  return glm::dot(glm::cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]]), normal);
}

Mesh WithColors(Mesh mesh, const std::function<Color(const vec3&)>& color) {
  std::vector<Color> colors;
  // One colour per vertex, in vertex order, so that the two lists match.
  for (const vec3& v : mesh.vertices()) colors.push_back(color(v));
  mesh.SetColors(std::move(colors));
  return mesh;
}

// Counts in triangles of three indices: first 70 and count 2 remove the indices 210 to 215. The
// range must lie within the list.
Mesh WithoutTriangles(Mesh mesh, size_t first, size_t count) {
  std::vector<uint32_t> indices = mesh.indices();
  indices.erase(indices.begin() + 3 * first, indices.begin() + 3 * (first + count));
  mesh.SetIndices(std::move(indices));
  return mesh;
}

Mesh Edited(Mesh mesh, const std::function<void(Mesh&)>& edit) {
  edit(mesh);
  return mesh;
}

// A flat sheet whose channels run linearly gets the outline's two triangles, from the sheet's own
// corners and wound the way the sheet is, so that culling keeps the same side.
TEST(FlatOutlineTest, FlatLinearSheetsDrawAsTheirOutline) {
  const struct {
    const char* name;
    Mesh mesh;
  } cases[] = {
      {"grid", Mesh::Grid(vec2(2, 1), 64, 32)},
      {"sheet", Mesh::Sheet(vec2(3, 2), 64, 64)},
      {"linear colours",
       WithColors(Mesh::Grid(vec2(2, 2), 8, 8), [](vec3 v) { return Color(v.x / 2 + 0.5f, 0, 1); })},
  };
  for (const auto& c : cases) {
    const std::vector<uint32_t> fan = FlatOutline::Find(c.mesh);
    ASSERT_EQ(fan.size(), 6u) << c.name;
    const vec3 normal = c.mesh.normals().front();
    // The mesh's first triangle sets the expected sign. The product below is positive when both
    // wind the same way, whichever way that is.
    const float meshTurn = TwiceArea(c.mesh.vertices(), c.mesh.indices().data(), normal);
    float area = 0;
    for (size_t t = 0; t < fan.size(); t += 3) {
      const float turn = TwiceArea(c.mesh.vertices(), &fan[t], normal);
      EXPECT_GT(turn * meshTurn, 0) << c.name << ": wound the other way";
      area += std::abs(turn) / 2;
    }
    float meshArea = 0;
    for (size_t t = 0; t < c.mesh.indices().size(); t += 3)
      meshArea += std::abs(TwiceArea(c.mesh.vertices(), &c.mesh.indices()[t], normal)) / 2;
    // Equal area and four different corners together rule out two triangles that lie on each other
    // or leave part of the sheet bare. The 2 × 1 grid must come to 2.
    EXPECT_NEAR(area, meshArea, 1e-3f) << c.name;
    const std::set<uint32_t> corners(fan.begin(), fan.end());
    EXPECT_EQ(corners.size(), 4u) << c.name;
  }
}

// Whatever the outline would draw differently from the triangles themselves keeps them.
TEST(FlatOutlineTest, MeshesTheOutlineWouldChangeAreDrawnWhole) {
  const Mesh grid = Mesh::Grid(vec2(2, 2), 8, 8);
  // Vertex 40 is no corner of the grid, so checking the corners alone would miss a change there.
  // The uneven colours x × y are 1 or -1 at the corners and 0 in the middle, where a single
  // diagonal between two corners would give 1 or -1.
  const struct {
    const char* name;
    Mesh mesh;
  } cases[] = {
      {"bent", Edited(grid, [](Mesh& m) { m.EditVertices()[40].z = 0.1f; })},
      {"moved texture coordinate", Edited(grid,
                                          [](Mesh& m) {
                                            std::vector<vec2> uv = m.uv();
                                            uv[40].x += 0.01f;
                                            m.SetUV(uv);
                                          })},
      {"curved normals", Edited(grid, [](Mesh& m) { m.EditNormals()[40] = vec3(0.2f, 0, -1); })},
      {"uneven colours", WithColors(grid, [](vec3 v) { return Color(v.x * v.y, 0, 0); })},
      {"hole in the middle", WithoutTriangles(grid, 70, 2)},
      {"corner missing", WithoutTriangles(grid, 0, 2)},
      {"a triangle twice", Edited(grid,
                                  [](Mesh& m) {
                                    std::vector<uint32_t> indices = m.indices();
                                    // The repeated triangle moves no vertex; it shows in the index
                                    // list alone.
                                    indices.insert(indices.end(), indices.begin(), indices.begin() + 3);
                                    m.SetIndices(indices);
                                  })},
      {"a triangle turned over", Edited(grid,
                                        [](Mesh& m) {
                                          std::vector<uint32_t> indices = m.indices();
                                          // Swapping two corners reverses one triangle, which
                                          // culling would then leave out while the outline would
                                          // cover its place.
                                          std::swap(indices[1], indices[2]);
                                          m.SetIndices(indices);
                                        })},
      {"already two triangles", Mesh::Grid(vec2(2, 2), 1, 1)},
      {"box", Mesh::Box()},
      {"broken indices", Edited(grid,
                                [](Mesh& m) {
                                  // Three whole triangles, so the list has a proper length, but
                                  // 999 points past the grid's vertices and must not be followed.
                                  m.SetIndices({0, 1, 2, 3, 4, 999, 5, 6, 7});
                                })},
  };
  for (const auto& c : cases) EXPECT_TRUE(FlatOutline::Find(c.mesh).empty()) << c.name;
}

}  // namespace
}  // namespace Engine
