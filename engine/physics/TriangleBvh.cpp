#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void TriangleBvh::Follow(const std::shared_ptr<const Mesh>& mesh) {
  const bool same = !builtFor_.owner_before(mesh) && !mesh.owner_before(builtFor_) && !builtFor_.expired();
  if (!same || mesh->topologyVersion() != builtTopology_ ||
      triangles_.size() != static_cast<size_t>(mesh->triangleCount())) {
    Build(*mesh);
    builtFor_ = mesh;
    ++builds_;
  } else if (mesh->version() != fittedVersion_) {
    Refit(*mesh);
  }
}

void TriangleBvh::Build(const Mesh& mesh) {
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  const auto count = static_cast<uint32_t>(mesh.triangleCount());
  triangles_.resize(count);
  centroids_.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    triangles_[i] = i;
    centroids_[i] =
        (vertices[indices[3 * i]] + vertices[indices[3 * i + 1]] + vertices[indices[3 * i + 2]]) / 3.0f;
  }
  const vec3 size = mesh.bounds().size();
  padding_ = 1e-5f * std::max({size.x, size.y, size.z, 1e-3f});
  nodes_.clear();
  builtTopology_ = mesh.topologyVersion();
  fittedVersion_ = mesh.version();
  if (count == 0) return;  // no node: nothing is hit
  nodes_.reserve(2 * (count / kLeafSize + 1));
  nodes_.push_back({vec3(0), 0, vec3(0), count});
  Split(mesh, 0);
  centroids_ = {};
}

// Halves a node at the median centroid along its boxes' longest side, so that the tree is balanced
// and no deeper than the log of the triangle count.
void TriangleBvh::Split(const Mesh& mesh, uint32_t index) {
  FitLeaf(mesh, nodes_[index]);
  const Node node = nodes_[index];
  if (node.count <= kLeafSize) return;
  vec3 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
  for (uint32_t i = node.first; i < node.first + node.count; ++i) {
    low = glm::min(low, centroids_[triangles_[i]]);
    high = glm::max(high, centroids_[triangles_[i]]);
  }
  const vec3 spread = high - low;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const uint32_t half = node.count / 2;
  const auto begin = triangles_.begin() + node.first;
  std::nth_element(begin, begin + half, begin + node.count, [this, axis](uint32_t a, uint32_t b) {
    return centroids_[a][axis] < centroids_[b][axis] || (centroids_[a][axis] == centroids_[b][axis] && a < b);
  });
  const auto left = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({vec3(0), node.first, vec3(0), half});
  nodes_.push_back({vec3(0), node.first + half, vec3(0), node.count - half});
  nodes_[index].first = left;
  nodes_[index].count = 0;
  Split(mesh, left);
  Split(mesh, left + 1);
  nodes_[index].min = glm::min(nodes_[left].min, nodes_[left + 1].min);
  nodes_[index].max = glm::max(nodes_[left].max, nodes_[left + 1].max);
}

void TriangleBvh::FitLeaf(const Mesh& mesh, Node& node) const {
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  vec3 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
  for (uint32_t i = node.first; i < node.first + node.count; ++i) {
    for (uint32_t corner = 0; corner < 3; ++corner) {
      const vec3& point = vertices[indices[3 * triangles_[i] + corner]];
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  node.min = low - vec3(padding_);
  node.max = high + vec3(padding_);
}

// Children always come after their parent, so one backward sweep fits every child before its parent.
void TriangleBvh::Refit(const Mesh& mesh) {
  for (size_t i = nodes_.size(); i-- > 0;) {
    Node& node = nodes_[i];
    if (node.count > 0) {
      FitLeaf(mesh, node);
    } else {
      node.min = glm::min(nodes_[node.first].min, nodes_[node.first + 1].min);
      node.max = glm::max(nodes_[node.first].max, nodes_[node.first + 1].max);
    }
  }
  fittedVersion_ = mesh.version();
}

float TriangleBvh::Entry(const Node& node, const vec3& origin, const vec3& inverseDirection) {
  const vec3 t1 = (node.min - origin) * inverseDirection, t2 = (node.max - origin) * inverseDirection;
  const vec3 near = glm::min(t1, t2), far = glm::max(t1, t2);
  // fmax and fmin pass over the NaN of a ray that runs along a face, keeping the other sides' answer.
  const float enter = std::fmax(std::fmax(std::fmax(near.x, near.y), near.z), 0.0f);
  const float leave = std::fmin(std::fmin(far.x, far.y), far.z);
  return enter <= leave ? enter : kMissed;
}

TriangleHit TriangleBvh::Nearest(const Mesh& mesh, const Ray& ray) const {
  TriangleHit nearest;
  if (nodes_.empty()) return nearest;
  const vec3 inverse = 1.0f / ray.direction;  // a zero component gives infinity, which the slabs allow
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  struct Open {
    uint32_t node;
    float entry;
  };
  Open stack[64];  // a balanced tree of 2^60 triangles would need no more
  int depth = 0;
  const auto open = [&](uint32_t node, float entry) {
    if (entry != kMissed && entry <= nearest.t) stack[depth++] = {node, entry};
  };
  open(0, Entry(nodes_[0], ray.origin, inverse));
  while (depth > 0) {
    const Open next = stack[--depth];
    // A box entered at the best distance may still hold an equal hit of a lower triangle.
    if (next.entry > nearest.t) continue;
    const Node& node = nodes_[next.node];
    if (node.count > 0) {
      for (uint32_t i = node.first; i < node.first + node.count; ++i) {
        TriangleHit candidate;
        const uint32_t* corners = &indices[3 * triangles_[i]];
        if (!IntersectTriangle(ray, vertices[corners[0]], vertices[corners[1]], vertices[corners[2]],
                               candidate))
          continue;
        candidate.triangle = static_cast<int>(triangles_[i]);
        if (candidate.Beats(nearest)) nearest = candidate;
      }
      continue;
    }
    const float left = Entry(nodes_[node.first], ray.origin, inverse);
    const float right = Entry(nodes_[node.first + 1], ray.origin, inverse);
    // The farther child goes on the stack first, so that the nearer is opened first and shrinks the
    // distance that prunes the other.
    if (left <= right) {
      open(node.first + 1, right);
      open(node.first, left);
    } else {
      open(node.first, left);
      open(node.first + 1, right);
    }
  }
  return nearest;
}

}  // namespace Engine
