// Draws a group of renderers that never move against each other (a room's furniture) as a few big
// meshes: on the root of the group, when it first runs, it merges the meshes of the renderers below it
// that share a material, a shadow setting and a cell of the root's floor plan into one renderer each
// on the root, in the root's space, and turns the originals off. Hundreds of small parts then cost
// a few draws, and a cell out of view is still left out of it. Renderers with layers, with a
// transparent material or switched off are left as they are; so is anything added later.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

class StaticBatch : public ComponentOf<StaticBatch> {
 public:
  // The side of the square cells of the root's x-z plane that parts are merged within, in the root's
  // units, by where the middle of each part's bounds falls; 0: one cell for the whole group.
  float cellSize = 0;

  // The merged renderers, on this object; empty until it has run.
  const std::vector<MeshRenderer*>& batches() const { return batches_; }

 protected:
  void Start() override;

 private:
  // The parts of one material and shadow setting, gathered in the root's space.
  struct Merge {
    std::shared_ptr<Material> material;
    bool castShadows = true;
    glm::ivec2 cell{0};
    std::vector<vec3> vertices, normals;
    std::vector<vec2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

    void Append(const Mesh& part, const mat4& toRoot);
    Mesh Build() const;
  };
  static bool Batchable(const MeshRenderer& renderer);
  glm::ivec2 CellOf(const MeshRenderer& part, const mat4& toRoot) const;

  std::vector<MeshRenderer*> batches_;
};

}  // namespace Engine
