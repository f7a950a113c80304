// A collider shaped like a mesh, hit triangle by triangle, reporting the texture coordinate at the hit.
// Without a mesh of its own it uses the mesh of the mesh renderer on the same object, read at every
// cast, so it follows the vertices as they are now (a bent sticker is hit where it is drawn).
// Both sides of a triangle are hit. Casts go through a triangle tree kept for the mesh (built on the
// first cast, refitted after a bend), so the collider must be cast from one thread at a time.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleBvh.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshCollider : public ComponentOf<MeshCollider, Collider> {
 public:
  std::shared_ptr<Mesh> sharedMesh;  // none: the mesh renderer's mesh

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
  // The mesh that casts test against now; none when there is none or it is not a valid mesh.
  const Mesh* mesh() const;
  const TriangleBvh& tree() const { return tree_; }

 private:
  const std::shared_ptr<Mesh>& source() const;

  mutable TriangleBvh tree_;
};

}  // namespace Engine
