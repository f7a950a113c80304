/*
 * Start walks the renderers below the root once, passes over those that Batchable refuses and
 * appends each other one to the Merge with its material, shadow setting and cell. Only after the
 * walk does each Merge become a mesh on a new renderer of the root. Vertices are gathered in the
 * root's space, because the new renderers are drawn with the root's transform.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

bool StaticBatch::Batchable(const MeshRenderer& renderer) {
  if (!renderer.isActiveAndEnabled() || !renderer.mesh || !renderer.mesh->Problem().empty()) return false;
  if (renderer.materialCount() != 1 || !renderer.materials()[0]) return false;
  return renderer.materials()[0]->blend == BlendMode::Opaque;
}

void StaticBatch::Merge::Append(const Mesh& part, const mat4& toRoot) {
  // Taken before this part's vertices are added: after 24 earlier vertices, the part's index 0 is
  // stored as 24.
  const auto base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
  // 0) turns to (0.5, 1, 0) before it is normalized.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(toRoot)));
  for (size_t i = 0; i < part.vertices().size(); ++i) {
    vertices.emplace_back(toRoot * vec4(part.vertices()[i], 1));
    normals.push_back(glm::normalize(turn * (part.normals().empty() ? vec3(0, 0, -1) : part.normals()[i])));
    uv.push_back(part.uv().empty() ? vec2(0) : part.uv()[i]);
    colors.push_back(part.colors().empty() ? kWhite : part.colors()[i]);
  }
  // A mirroring transform turns the triangles over: two corners are swapped so that they face out.
  const bool mirrored = glm::determinant(glm::mat3(toRoot)) < 0;
  for (size_t i = 0; i + 2 < part.indices().size(); i += 3) {
    const uint32_t a = part.indices()[i], b = part.indices()[i + 1], c = part.indices()[i + 2];
    indices.insert(indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
  }
}

Mesh StaticBatch::Merge::Build() const {
  Mesh mesh;
  mesh.name = "Batch of " + material->name;
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetUV(uv);
  mesh.SetColors(colors);
  mesh.SetIndices(indices);
  return mesh;
}

glm::ivec2 StaticBatch::CellOf(const MeshRenderer& part, const mat4& toRoot) const {
  // Written as a negation so that NaN, like zero and negative sizes, gives one cell.
  if (!(cellSize > 0)) return glm::ivec2(0);
  const vec3 middle = vec3(toRoot * vec4(part.bounds().center, 1)) / cellSize;
  // Rounds down rather than towards zero, which would put -0.5 and 0.5 both in cell 0 and make
  // that cell twice as wide.
  return glm::ivec2(static_cast<int>(std::floor(middle.x)), static_cast<int>(std::floor(middle.z)));
}

void StaticBatch::Start() {
  const mat4 toRoot = glm::inverse(transform().localToWorldMatrix());
  std::vector<Merge> merges;
  for (MeshRenderer* part : gameObject().GetComponentsInChildren<MeshRenderer>()) {
    if (&part->gameObject() == &gameObject() || !Batchable(*part)) continue;
    const std::shared_ptr<Material>& material = part->materials()[0];
    const glm::ivec2 cell = CellOf(*part, toRoot);
    auto merge = std::find_if(merges.begin(), merges.end(), [&](const Merge& m) {
      return m.material == material && m.castShadows == part->castShadows && m.cell == cell;
    });
    if (merge == merges.end()) {
      merge = merges.insert(merges.end(), Merge());
      merge->material = material;
      merge->castShadows = part->castShadows;
      merge->cell = cell;
    }
    merge->Append(*part->mesh, toRoot * part->transform().localToWorldMatrix());
    // The part's geometry now lives in the merge; left on, it would be drawn twice.
    part->SetEnabled(false);
  }
  for (const Merge& merge : merges) {
    auto* batch = gameObject().AddComponent<MeshRenderer>();
    batch->mesh = std::make_shared<Mesh>(merge.Build());
    batch->SetSharedMaterial(merge.material);
    batch->castShadows = merge.castShadows;
    batches_.push_back(batch);
  }
}

}  // namespace Engine
