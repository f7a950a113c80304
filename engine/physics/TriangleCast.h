// The ray-triangle test every mesh cast shares, and the plain walk over all of a mesh's triangles that
// a triangle tree must agree with. Free functions on a mesh's own space; they keep nothing.
// Both sides of a triangle are hit; the nearest hit wins, and of equal ones the lowest triangle.
#pragma once

#include <limits>

#include "engine/math/Ray.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct TriangleHit {
  float t = std::numeric_limits<float>::infinity();  // along the (possibly unnormalised) ray
  float u = 0, v = 0;                                // barycentric weights of the second and third corner
  int triangle = -1;

  // Whether this hit is to be kept over `other`: nearer, or as near and of a lower triangle.
  bool Beats(const TriangleHit& other) const {
    return t < other.t || (t == other.t && triangle < other.triangle);
  }
};

// Möller-Trumbore: the ray parameter and barycentric weights when the ray hits the triangle in front.
bool IntersectTriangle(const Ray& ray, const vec3& a, const vec3& b, const vec3& c, TriangleHit& out);
// Every triangle of `mesh` in turn; the reference a tree's cast is checked and measured against.
TriangleHit NearestTriangleBruteForce(const Mesh& mesh, const Ray& ray);

}  // namespace Engine
