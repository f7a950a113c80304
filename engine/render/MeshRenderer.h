// Draws a mesh with a list of materials: every material is drawn over the same mesh, in list order,
// as layers (a base, then highlights and outlines on top). Materials are either shared with other
// renderers or instances owned by this renderer; GetMaterial makes the instance on first use, so that
// changing it changes no other renderer. A clone of the renderer copies its instances.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other);

  std::shared_ptr<Mesh> mesh;
  // Whether it darkens what lies behind it from a shadow-casting light (a room's shell does not, so
  // that the sun reaches in). Only opaque layers cast.
  bool castShadows = true;

  // The materials as given: later changes to them show on every renderer that shares them.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }
  // Copies of the materials, owned by this renderer.
  void SetMaterials(const std::vector<std::shared_ptr<Material>>& materials);
  // The materials drawn, in layer order.
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // This renderer's own instance of layer `index` (copied from the shared one on first use); none
  // when out of range.
  std::shared_ptr<Material> GetMaterial(int index);
  std::shared_ptr<Material> material() { return GetMaterial(0); }

  // The mesh's bounds in world space (an empty box at the object's position without a mesh).
  Bounds bounds() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per layer: materials_[i] is this renderer's own instance
};

}  // namespace Engine
