#include "engine/render/FlatOutline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kOffPlane = 1e-5f;      // of the mesh's extent
constexpr float kOffLine = 1e-6f;       // of the extent squared: outline corners on one line merge
constexpr float kAreaMatch = 1e-4f;     // of the outline's area
constexpr float kUvError = 1e-5f;       // texture units: a 4096-texel texture moves by 0.04 texel
constexpr float kChannelError = 1e-4f;  // normals and colours (a colour step is 0.004)

// The mesh's plane: an origin vertex, two in-plane axes, and the three vertices that span it.
struct Plane {
  vec3 origin, u, w;
  uint32_t corners[3];
  float extent;
  vec2 At(const vec3& p) const { return vec2(glm::dot(p - origin, u), glm::dot(p - origin, w)); }
};

float Cross(vec2 a, vec2 b) {
  return a.x * b.y - a.y * b.x;
}

template <class Pick>
uint32_t Farthest(const std::vector<uint32_t>& used, Pick measure) {
  return *std::max_element(used.begin(), used.end(),
                           [&](uint32_t a, uint32_t b) { return measure(a) < measure(b); });
}

// False when the used vertices do not span a plane or leave it.
bool FindPlane(const std::vector<vec3>& p, const std::vector<uint32_t>& used, Plane& plane) {
  const uint32_t a = used.front();
  const uint32_t b = Farthest(used, [&](uint32_t i) { return glm::distance(p[a], p[i]); });
  plane.extent = glm::distance(p[a], p[b]);
  if (!(plane.extent > 0)) return false;
  plane.u = (p[b] - p[a]) / plane.extent;
  const uint32_t c =
      Farthest(used, [&](uint32_t i) { return glm::length(glm::cross(plane.u, p[i] - p[a])); });
  const vec3 normal = glm::cross(plane.u, p[c] - p[a]);
  if (!(glm::length(normal) > kOffLine * plane.extent)) return false;
  const vec3 n = glm::normalize(normal);
  plane.w = glm::cross(n, plane.u);
  plane.origin = p[a];
  plane.corners[0] = a, plane.corners[1] = b, plane.corners[2] = c;
  const float limit = kOffPlane * plane.extent;
  return std::all_of(used.begin(), used.end(),
                     [&](uint32_t i) { return std::abs(glm::dot(p[i] - p[a], n)) <= limit; });
}

// True when `values` (one per vertex, or none) are a linear function of the plane's coordinates.
template <class T>
bool Linear(const std::vector<T>& values, const std::vector<vec2>& at, const Plane& plane,
            const std::vector<uint32_t>& used, float error) {
  if (values.empty()) return true;
  const uint32_t a = plane.corners[0], b = plane.corners[1], c = plane.corners[2];
  // at[a] is (0, 0) and at[b] lies on the first axis, so the gradient follows in two steps.
  const T alongU = (values[b] - values[a]) / at[b].x;
  const T alongW = (values[c] - values[a] - alongU * at[c].x) / at[c].y;
  for (uint32_t i : used) {
    const T expected = values[a] + alongU * at[i].x + alongW * at[i].y;
    const T difference = glm::abs(values[i] - expected);
    for (int k = 0; k < T::length(); ++k)
      if (!(difference[k] <= error)) return false;
  }
  return true;
}

// The convex outline of the used vertices, anticlockwise in plane coordinates, corners only.
std::vector<uint32_t> Outline(std::vector<uint32_t> used, const std::vector<vec2>& at, float extent) {
  std::sort(used.begin(), used.end(), [&](uint32_t a, uint32_t b) {
    return at[a].x < at[b].x || (at[a].x == at[b].x && at[a].y < at[b].y);
  });
  const float straight = kOffLine * extent * extent;
  std::vector<uint32_t> hull;
  const auto walk = [&](auto begin, auto end, size_t floor) {
    for (auto i = begin; i != end; ++i) {
      while (hull.size() >= floor + 2 &&
             Cross(at[hull.back()] - at[hull[hull.size() - 2]], at[*i] - at[hull.back()]) <= straight)
        hull.pop_back();
      hull.push_back(*i);
    }
  };
  walk(used.begin(), used.end(), 0);
  walk(used.rbegin() + 1, used.rend(), hull.size() - 1);
  hull.pop_back();  // the first corner again
  return hull;
}

float Area(const std::vector<uint32_t>& polygon, const std::vector<vec2>& at) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i)
    twice += Cross(at[polygon[i]], at[polygon[(i + 1) % polygon.size()]]);
  return twice / 2;
}

// +1 or -1 when every triangle that covers anything turns that way and their areas add up to the
// outline's; 0 otherwise.
int Winding(const std::vector<uint32_t>& indices, const std::vector<vec2>& at, float outline) {
  double positive = 0, negative = 0;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const vec2 a = at[indices[t]], b = at[indices[t + 1]], c = at[indices[t + 2]];
    const double area = Cross(b - a, c - a) / 2;
    (area > 0 ? positive : negative) += std::abs(area);
  }
  const double covered = std::max(positive, negative), other = std::min(positive, negative);
  if (other > kAreaMatch * outline || std::abs(covered - outline) > kAreaMatch * outline) return 0;
  return positive > negative ? 1 : -1;
}

bool OnSide(vec2 p, vec2 a, vec2 b, float extent) {
  const vec2 side = b - a;
  const float along = glm::dot(p - a, side) / glm::dot(side, side);
  return along >= -kOffPlane && along <= 1 + kOffPlane &&
         std::abs(Cross(side, p - a)) <= kOffPlane * extent * glm::length(side);
}

// True when every edge that no second triangle shares (in the other direction) lies along one side of
// the outline. Together with one winding and matching areas, the triangles then cover the outline
// exactly once: no hole inside it, nothing folded over.
bool EdgesOnOutline(const std::vector<uint32_t>& indices, const std::vector<uint32_t>& outline,
                    const std::vector<vec2>& at, float extent) {
  std::unordered_map<uint64_t, int> open;
  open.reserve(indices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = indices[t + k], b = indices[t + (k + 1) % 3];
      open[(uint64_t{std::min(a, b)} << 32) | std::max(a, b)] += a < b ? 1 : -1;
    }
  }
  for (const auto& [key, count] : open) {
    if (count == 0) continue;
    const vec2 a = at[key >> 32], b = at[key & 0xFFFFFFFFu];
    bool found = false;
    for (size_t i = 0; i < outline.size() && !found; ++i) {
      const vec2 from = at[outline[i]], to = at[outline[(i + 1) % outline.size()]];
      found = OnSide(a, from, to, extent) && OnSide(b, from, to, extent);
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

std::vector<uint32_t> FlatOutline::Find(const Mesh& mesh) {
  if (mesh.indices().size() < 9 || !mesh.Problem().empty()) return {};
  // The vertices the triangles use, in index order: one pass, as a bent layer asks again every frame.
  std::vector<char> seen(mesh.vertices().size(), 0);
  for (uint32_t i : mesh.indices()) seen[i] = 1;
  std::vector<uint32_t> used;
  for (uint32_t i = 0; i < seen.size(); ++i) {
    if (seen[i]) used.push_back(i);
  }
  Plane plane;
  if (!FindPlane(mesh.vertices(), used, plane)) return {};
  std::vector<vec2> at(mesh.vertices().size());
  for (uint32_t i : used) at[i] = plane.At(mesh.vertices()[i]);
  if (!Linear(mesh.uv(), at, plane, used, kUvError) ||
      !Linear(mesh.normals(), at, plane, used, kChannelError))
    return {};
  std::vector<vec4> colors;
  for (const Color& c : mesh.colors()) colors.push_back(c.ToVec4());
  if (!Linear(colors, at, plane, used, kChannelError)) return {};
  const std::vector<uint32_t> outline = Outline(used, at, plane.extent);
  const int winding = Winding(mesh.indices(), at, Area(outline, at));
  if (winding == 0 || 3 * (outline.size() - 2) >= mesh.indices().size()) return {};
  if (!EdgesOnOutline(mesh.indices(), outline, at, plane.extent)) return {};
  std::vector<uint32_t> fan;
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    const uint32_t next = outline[i], after = outline[i + 1];
    fan.insert(fan.end(), {outline[0], winding > 0 ? next : after, winding > 0 ? after : next});
  }
  return fan;
}

}  // namespace Engine
