/*
 * Holds a triangle mesh's channels, checks them and builds the ready-made shapes. Each setter and
 * Edit accessor gives the mesh a fresh version; bounds() and Problem() recompute when that version
 * differs from the one they last used. Grid and Box write their vertices directly and Sheet turns
 * a Grid, while Cylinder, Sphere and Capsule lay out a profile and leave the surface to Lathe.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "glm/gtc/constants.hpp"

namespace Engine {
namespace {

// One face of a box: its outward normal and the two axes that span it (u to the right, v up).
struct Face {
  vec3 normal, u, v;
};

// In each row u × v is the opposite of the normal. Box uses one index order for all the faces, so
// a row that broke this would be wound backwards.
constexpr std::array<Face, 6> kBoxFaces{{
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front, facing a camera that looks along +z
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
}};

// The outward normal, in the profile's (radius, height) plane, of the segment from `a` up to `b`.
vec2 ProfileNormal(vec2 a, vec2 b) {
  const vec2 along = b - a;
  // Turns the direction a quarter clockwise: a wall going straight up, (0, 1), gives (1, 0), away
  // from the axis. Two equal points have no direction, and normalizing zero would give NaN.
  return glm::dot(along, along) > 0 ? glm::normalize(vec2(along.y, -along.x)) : vec2(1, 0);
}

// The normal at the end of segment `i` that touches profile point `at`: shared with the neighbouring
// segment when the bend between them is gentle, the segment's own when it is a corner.
vec2 EndNormal(const std::vector<vec2>& profile, size_t i, size_t at) {
  const vec2 own = ProfileNormal(profile[i], profile[i + 1]);
  // For i = 0 the subtraction wraps round, and at the last point there is no segment i + 1, so the
  // return below must come before `other` is used as an index.
  const size_t other = at == i ? i - 1 : i + 1;
  if (at == 0 || at + 1 == profile.size()) return own;  // the profile's ends have no neighbour
  const vec2 next = ProfileNormal(profile[other], profile[other + 1]);
  const float sharp = std::cos(glm::radians(Mesh::kLatheSharpDegrees));
  // A cosine falls as the angle grows, so this accepts bends up to the limit: the 15-degree steps
  // of a 24-segment sphere are blended, a cylinder's 90-degree rim is not.
  return glm::dot(own, next) >= sharp ? glm::normalize(own + next) : own;
}

// A mesh of the built-in shapes, from its channels.
Mesh Assembled(const char* name, std::vector<vec3> vertices, std::vector<vec3> normals, std::vector<vec2> uv,
               std::vector<uint32_t> indices) {
  Mesh mesh;
  mesh.name = name;
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetUV(std::move(uv));
  mesh.SetIndices(std::move(indices));
  return mesh;
}

}  // namespace

uint64_t Mesh::NextVersion() {
  // Meshes are built on loading threads too.
  static std::atomic<uint64_t> last{0};
  // Counting starts at 1, which leaves 0 to mean that nothing has been cached yet.
  return ++last;
}

void Mesh::SetVertices(std::vector<vec3> vertices) {
  vertices_ = std::move(vertices);
  ++topologyVersion_;
  Changed();
}

void Mesh::SetNormals(std::vector<vec3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetUV(std::vector<vec2> uv) {
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetIndices(std::vector<uint32_t> indices) {
  indices_ = std::move(indices);
  ++topologyVersion_;
  Changed();
}

std::vector<vec3>& Mesh::EditVertices() {
  // The version changes before the caller writes, so fetch the reference anew for each round of
  // edits: writes through a kept one after bounds() or Problem() has run leave their results
  // stale. The topology version stays put, so the vertex count must too.
  Changed();
  return vertices_;
}

std::vector<vec3>& Mesh::EditNormals() {
  Changed();
  return normals_;
}

void Mesh::RecalculateNormals() {
  std::vector<vec3> normals(vertices_.size(), vec3(0));
  // An index past the end would read outside vertices_, so a mesh with a problem skips the sum and
  // gets the fallback normal everywhere.
  if (Problem().empty()) {
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
      const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
      // Clockwise triangles seen from the front (left-handed): this cross product points outward.
      const vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      // n is left unnormalized: its length is twice the triangle's area, so large triangles sway a
      // shared vertex more than small ones.
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  }
  for (vec3& n : normals) n = glm::dot(n, n) > 0 ? glm::normalize(n) : vec3(0, 0, -1);
  SetNormals(std::move(normals));
}

const Bounds& Mesh::bounds() const {
  if (boundsVersion_ == version_) return bounds_;
  boundsVersion_ = version_;
  if (vertices_.empty()) return bounds_ = Bounds();
  vec3 low = vertices_[0], high = vertices_[0];
  for (const vec3& v : vertices_) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  return bounds_ = Bounds::MinMax(low, high);
}

const std::string& Mesh::Problem() const {
  if (problemVersion_ != version_) {
    problemVersion_ = version_;
    problem_ = FindProblem();
  }
  return problem_;
}

std::string Mesh::FindProblem() const {
  const size_t count = vertices_.size();
  if (indices_.size() % 3 != 0) return "the index count is not a multiple of 3";
  if (!normals_.empty() && normals_.size() != count) return "there is not one normal per vertex";
  if (!uv_.empty() && uv_.size() != count) return "there is not one texture coordinate per vertex";
  if (!colors_.empty() && colors_.size() != count) return "there is not one colour per vertex";
  const auto high = std::max_element(indices_.begin(), indices_.end());
  if (high != indices_.end() && *high >= count) return "an index points past the last vertex";
  return {};
}

Mesh Mesh::Grid(vec2 size, int cellsX, int cellsY) {
  cellsX = std::max(cellsX, 1);
  cellsY = std::max(cellsY, 1);
  std::vector<vec3> vertices, normals;
  std::vector<vec2> uv;
  for (int y = 0; y <= cellsY; ++y) {
    for (int x = 0; x <= cellsX; ++x) {
      const vec2 t(static_cast<float>(x) / cellsX, static_cast<float>(y) / cellsY);
      vertices.emplace_back((t.x - 0.5f) * size.x, (t.y - 0.5f) * size.y, 0.0f);
      normals.emplace_back(0, 0, -1);
      uv.push_back(t);
    }
  }
  std::vector<uint32_t> indices;
  const auto at = [cellsX](int x, int y) { return static_cast<uint32_t>(x + y * (cellsX + 1)); };
  for (int y = 0; y < cellsY; ++y) {
    for (int x = 0; x < cellsX; ++x) {
      // Clockwise as seen from -z, the front side.
      indices.insert(indices.end(), {at(x, y), at(x, y + 1), at(x + 1, y + 1)});
      indices.insert(indices.end(), {at(x, y), at(x + 1, y + 1), at(x + 1, y)});
    }
  }
  return Assembled("Grid", std::move(vertices), std::move(normals), std::move(uv), std::move(indices));
}

Mesh Mesh::Sheet(vec2 size, int cellsX, int cellsZ) {
  Mesh mesh = Grid(size, cellsX, cellsZ);
  const quat toFlat = AngleAxis(90, kRight);  // +y to +z and the front (-z) to +y; winding kept
  for (vec3& v : mesh.EditVertices()) v = toFlat * v;
  for (vec3& n : mesh.EditNormals()) n = toFlat * n;
  mesh.name = "Sheet";
  return mesh;
}

Mesh Mesh::Box(vec3 size) {
  std::vector<vec3> vertices, normals;
  std::vector<vec2> uv;
  std::vector<uint32_t> indices;
  const vec3 half = size * 0.5f;
  for (const Face& face : kBoxFaces) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const vec2 corner : {vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(1, 0)}) {
      // Maps corner values 0 and 1 to -1 and +1 along u and v. The front face's corner (0, 1)
      // becomes (-1, 1, -1), which a size of (2, 4, 6) scales to (-1, 2, -3).
      const vec3 local = face.normal + face.u * (corner.x * 2 - 1) + face.v * (corner.y * 2 - 1);
      vertices.push_back(local * half);
      normals.push_back(face.normal);
      uv.push_back(corner);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return Assembled("Box", std::move(vertices), std::move(normals), std::move(uv), std::move(indices));
}

Mesh Mesh::Lathe(const std::vector<vec2>& profile, int segments) {
  segments = std::max(segments, 3);
  std::vector<vec3> vertices, normals;
  std::vector<vec2> uv;
  std::vector<uint32_t> indices;
  // Distance along the profile up to each point: (0, -1), (1, -1), (1, 1), (0, 1) give 0, 1, 3, 4,
  // and so v 0, 0.25, 0.75, 1. The leading 0 keeps back() valid for an empty profile.
  std::vector<float> lengthAt(1, 0.0f);
  for (size_t i = 1; i < profile.size(); ++i)
    lengthAt.push_back(lengthAt.back() + glm::distance(profile[i - 1], profile[i]));
  const float total = lengthAt.back() > 0 ? lengthAt.back() : 1;
  // Each segment has its own two rings, so that a corner keeps one normal on either side.
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const size_t at : {i, i + 1}) {
      const vec2 n = EndNormal(profile, i, at);
      // The first column is repeated at the end with u = 1; sharing it would make the last strip
      // run its texture backwards from near 1 to 0.
      for (int j = 0; j <= segments; ++j) {
        const float angle = glm::two_pi<float>() * static_cast<float>(j) / segments;
        const vec3 around(std::cos(angle), 0, std::sin(angle));
        vertices.push_back(around * profile[at].x + vec3(0, profile[at].y, 0));
        normals.push_back(around * n.x + vec3(0, n.y, 0));
        uv.emplace_back(static_cast<float>(j) / segments, lengthAt[at] / total);
      }
    }
    const auto ring = static_cast<uint32_t>(segments + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      // With 24 segments a ring has 25 vertices, so high is 25 past low. Where a ring has radius
      // 0, one triangle of each quad has no area.
      const uint32_t low = base + j, high = base + ring + j;
      // Clockwise seen from outside (left-handed).
      indices.insert(indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
  return Assembled("Lathe", std::move(vertices), std::move(normals), std::move(uv), std::move(indices));
}

void Mesh::AppendArc(std::vector<vec2>& profile, vec2 centre, float radius, float fromDegrees,
                     float toDegrees, int steps) {
  steps = std::max(steps, 1);
  for (int k = 0; k <= steps; ++k) {
    const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) / steps);
    // In floats the cosine of 90 degrees can land just below 0, and a negative radius would put
    // the point across the axis.
    const vec2 point(std::max(centre.x + radius * std::cos(angle), 0.0f),
                     centre.y + radius * std::sin(angle));
    // A repeated point would make a zero-length segment, whose fallback normal (1, 0) could spoil
    // a smooth join.
    if (k == 0 && !profile.empty() && glm::distance(profile.back(), point) < 1e-6f) continue;
    profile.push_back(point);
  }
}

Mesh Mesh::Cylinder(float bottomRadius, float topRadius, float height, int segments) {
  const float half = height * 0.5f;
  std::vector<vec2> profile{{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}};
  // A radius of 0 already puts the rim on the axis, so the cap's centre point would only repeat
  // it.
  if (bottomRadius <= 0) profile.erase(profile.begin());
  if (topRadius <= 0) profile.pop_back();
  Mesh mesh = Lathe(profile, segments);
  mesh.name = "Cylinder";
  return mesh;
}

Mesh Mesh::Sphere(float radius, int segments) {
  std::vector<vec2> profile;
  // Pole to pole is half a turn, hence half the steps. With 12 segments each bends 30 degrees and
  // shades smooth; with 10 each bends 36, past the sharp limit, and facets show.
  AppendArc(profile, vec2(0), radius, -90, 90, std::max(segments / 2, 2));
  Mesh mesh = Lathe(profile, segments);
  mesh.name = "Sphere";
  return mesh;
}

Mesh Mesh::Capsule(float radius, float height, int segments) {
  // Height 2 and radius 0.5 leave 0.5, so the arcs are centred at -0.5 and 0.5 and the tips reach
  // -1 and 1. A height under two radii gives a sphere.
  const float straight = std::max(height * 0.5f - radius, 0.0f);
  const int steps = std::max(segments / 4, 2);
  std::vector<vec2> profile;
  AppendArc(profile, vec2(0, -straight), radius, -90, 0, steps);
  AppendArc(profile, vec2(0, straight), radius, 0, 90, steps);
  Mesh mesh = Lathe(profile, segments);
  mesh.name = "Capsule";
  return mesh;
}

}  // namespace Engine
