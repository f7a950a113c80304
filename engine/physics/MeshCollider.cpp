#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct TriangleHit {
  float t = std::numeric_limits<float>::infinity();  // along the local (unnormalised) ray
  float u = 0, v = 0;                                // barycentric weights of the second and third corner
  int triangle = -1;
};

// Möller-Trumbore, both sides: the ray parameter and barycentric weights when it hits in front.
bool IntersectTriangle(const Ray& ray, const vec3& a, const vec3& b, const vec3& c, TriangleHit& out) {
  const vec3 e1 = b - a, e2 = c - a;
  const vec3 p = glm::cross(ray.direction, e2);
  const float det = glm::dot(e1, p);
  if (std::abs(det) < 1e-12f) return false;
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

TriangleHit NearestTriangle(const Mesh& mesh, const Ray& local) {
  TriangleHit nearest;
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    TriangleHit candidate;
    if (IntersectTriangle(local, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                          candidate) &&
        candidate.t < nearest.t) {
      nearest = candidate;
      nearest.triangle = static_cast<int>(i / 3);
    }
  }
  return nearest;
}

}  // namespace

const Mesh* MeshCollider::mesh() const {
  const Mesh* mesh = sharedMesh.get();
  if (!mesh) {
    const auto* renderer = gameObject().GetComponent<MeshRenderer>();
    mesh = renderer ? renderer->mesh.get() : nullptr;
  }
  return mesh && mesh->Problem().empty() ? mesh : nullptr;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Mesh* shape = mesh();
  if (!shape) return false;
  const mat4 toLocal = transform().worldToLocalMatrix();
  Ray local;
  local.origin = vec3(toLocal * vec4(ray.origin, 1));
  local.direction = vec3(toLocal * vec4(ray.direction, 0));
  Bounds box = shape->bounds();
  box.extents += vec3(1e-4f);  // flat meshes have no thickness
  if (!box.IntersectRay(local)) return false;
  const TriangleHit nearest = NearestTriangle(*shape, local);
  if (nearest.triangle < 0) return false;
  const auto& indices = shape->indices();
  const size_t first = static_cast<size_t>(nearest.triangle) * 3;
  const auto& vertices = shape->vertices();
  const vec3 a = vertices[indices[first]], b = vertices[indices[first + 1]], c = vertices[indices[first + 2]];
  vec3 normal = glm::cross(b - a, c - a);
  if (glm::dot(normal, local.direction) > 0) normal = -normal;  // the side the ray came from
  if (!LocalHitToWorld(ray, maxDistance, local.GetPoint(nearest.t), normal, hit)) return false;
  const float w = 1 - nearest.u - nearest.v;
  const auto& uv = shape->uv();
  hit.textureCoord = uv.empty() ? vec2(0)
                                : uv[indices[first]] * w + uv[indices[first + 1]] * nearest.u +
                                      uv[indices[first + 2]] * nearest.v;
  hit.triangleIndex = nearest.triangle;
  return true;
}

Bounds MeshCollider::bounds() const {
  const Mesh* shape = mesh();
  const Bounds local = shape ? shape->bounds() : Bounds();
  return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace Engine
