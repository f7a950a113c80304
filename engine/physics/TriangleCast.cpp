#include "engine/physics/TriangleCast.h"

namespace Engine {

bool IntersectTriangle(const Ray& ray, const vec3& a, const vec3& b, const vec3& c, TriangleHit& out) {
  const vec3 e1 = b - a, e2 = c - a;
  const vec3 p = glm::cross(ray.direction, e2);
  const float det = glm::dot(e1, p);
  // A ray along the triangle's plane, or a triangle of no area (a sliver at a sphere's pole), misses:
  // the test is relative to their sizes, since an absolute one lets rounding through as far-off hits.
  if (det * det <= 1e-14f * glm::dot(e1, e1) * glm::dot(e2, e2) * glm::dot(ray.direction, ray.direction))
    return false;
  const float inverse = 1.0f / det;
  const vec3 s = ray.origin - a;
  const float u = glm::dot(s, p) * inverse;
  if (u < 0 || u > 1) return false;
  const vec3 q = glm::cross(s, e1);
  const float v = glm::dot(ray.direction, q) * inverse;
  if (v < 0 || u + v > 1) return false;
  const float t = glm::dot(e2, q) * inverse;
  if (t < 0) return false;
  out.t = t;
  out.u = u;
  out.v = v;
  return true;
}

TriangleHit NearestTriangleBruteForce(const Mesh& mesh, const Ray& ray) {
  TriangleHit nearest;
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    TriangleHit candidate;
    if (IntersectTriangle(ray, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                          candidate) &&
        candidate.t < nearest.t) {
      nearest = candidate;
      nearest.triangle = static_cast<int>(i / 3);
    }
  }
  return nearest;
}

}  // namespace Engine
