// A bounding volume hierarchy over one mesh's triangles, so that a ray cast opens only the boxes it
// passes through instead of testing every triangle. Owned by the collider that casts against the mesh;
// it holds no vertex of its own (it reads the mesh at every cast) and never changes the mesh.
// Its answers are those of NearestTriangleBruteForce, hit for hit.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/TriangleCast.h"

namespace Engine {

class TriangleBvh {
 public:
  // Brings the tree in step with `mesh`: built anew for another mesh or when its triangles changed,
  // only refitted (new boxes, same tree) when just its vertices moved, as a bend moves them.
  void Follow(const std::shared_ptr<const Mesh>& mesh);
  void Build(const Mesh& mesh);
  void Refit(const Mesh& mesh);
  // The nearest triangle of `mesh` (the one the tree was built or refitted for) that `ray` hits.
  TriangleHit Nearest(const Mesh& mesh, const Ray& ray) const;

  int nodeCount() const { return static_cast<int>(nodes_.size()); }
  int buildCount() const { return builds_; }  // how often Follow had to build rather than refit

 private:
  struct Node {
    vec3 min{0};
    uint32_t first = 0;  // a leaf's first slot in triangles_, an inner node's first child
    vec3 max{0};
    uint32_t count = 0;  // triangles in a leaf; 0 for an inner node, whose children are first, first + 1
  };
  static constexpr uint32_t kLeafSize = 4;

  void Split(const Mesh& mesh, uint32_t node);
  void FitLeaf(const Mesh& mesh, Node& node) const;
  static constexpr float kMissed = std::numeric_limits<float>::infinity();
  // Where the ray enters the node's box (0 when it starts inside), or kMissed when it misses it.
  static float Entry(const Node& node, const vec3& origin, const vec3& inverseDirection);

  std::vector<Node> nodes_;
  std::vector<uint32_t> triangles_;  // triangle numbers, each leaf's a run
  std::vector<vec3> centroids_;      // only while building
  float padding_ = 0;                // every box grows by this, so that rounding never loses a hit
  std::weak_ptr<const Mesh> builtFor_;
  uint64_t builtTopology_ = 0, fittedVersion_ = 0;
  int builds_ = 0;
};

}  // namespace Engine
