/*
 * Casts a ray in the mesh's own space: a box test first, then the triangle tree, then conversion
 * of the nearest triangle's hit to world space. The mesh is looked up again on each call, so a
 * swapped or edited one takes effect at the next cast.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

const std::shared_ptr<Mesh>& MeshCollider::source() const {
  // The function returns a reference, so the empty result needs storage that outlives the call.
  static const std::shared_ptr<Mesh> none;
  if (sharedMesh) return sharedMesh;
  const auto* renderer = gameObject().GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh : none;
}

const Mesh* MeshCollider::mesh() const {
  const Mesh* mesh = source().get();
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
  // Rejecting here also spares a missed mesh the cost of building or refitting its tree.
  if (!box.IntersectRay(local)) return false;
  // Must come before Nearest, which reads the tree's boxes as they stand.
  tree_.Follow(source());
  const TriangleHit nearest = tree_.Nearest(*shape, local);
  if (nearest.triangle < 0) return false;
  const auto& indices = shape->indices();
  const size_t first = static_cast<size_t>(nearest.triangle) * 3;
  const auto& vertices = shape->vertices();
  const vec3 a = vertices[indices[first]], b = vertices[indices[first + 1]], c = vertices[indices[first + 2]];
  vec3 normal = glm::cross(b - a, c - a);
  if (glm::dot(normal, local.direction) > 0) normal = -normal;  // the side the ray came from
  if (!LocalHitToWorld(ray, maxDistance, local.GetPoint(nearest.t), normal, hit)) return false;
  // Weights of the three corners add up to 1: u = 0.25 and v = 0.25 leave 0.5 for the first
  // corner.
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
