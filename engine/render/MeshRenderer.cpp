/*
 * Keeps a renderer's layers as two parallel lists: the materials, and a flag for each telling
 * whether it is this renderer's own copy. The setters replace both lists together, and GetMaterial
 * turns a shared layer into an owned one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf<MeshRenderer>(other),
      mesh(other.mesh),
      castShadows(other.castShadows),
      materials_(other.materials_),
      owned_(other.owned_) {
  for (size_t i = 0; i < materials_.size(); ++i) {
    // The member copy left both renderers pointing at the same instances; owned ones are split
    // here, shared ones stay shared.
    if (owned_[i] && materials_[i]) materials_[i] = std::make_shared<Material>(*materials_[i]);
  }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void MeshRenderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  materials_.clear();
  for (const auto& material : materials) {
    // A null material keeps its place, so layer indices still match the caller's list.
    materials_.push_back(material ? std::make_shared<Material>(*material) : nullptr);
  }
  owned_.assign(materials_.size(), true);
}

std::shared_ptr<Material> MeshRenderer::GetMaterial(int index) {
  if (index < 0 || index >= materialCount()) return nullptr;
  const auto i = static_cast<size_t>(index);
  if (!owned_[i] && materials_[i]) materials_[i] = std::make_shared<Material>(*materials_[i]);
  owned_[i] = true;
  return materials_[i];
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  if (!mesh) return Bounds(t.position(), vec3(0));
  return mesh->bounds().Transformed(t.localToWorldMatrix());
}

}  // namespace Engine
