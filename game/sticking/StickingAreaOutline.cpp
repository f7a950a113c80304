/*
 * Builds a rectangular frame mesh and lays it over a sticking surface by copying the surface's
 * pose and scale. Show does the placing each time but rebuilds the mesh only when the extents
 * differ from those last built. Hide just deactivates the object, so the mesh and material are
 * kept for the next Show.
 */
#include "game/sticking/StickingAreaOutline.h"

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

// A flat frame in the local x-z plane, facing +y, whose line runs centred on the rectangle of
// half-size `extents`: four quads between an outer and an inner ring of corners.
Engine::Mesh FrameMesh(Engine::vec2 extents, float width, float lift) {
  // The line straddles the rectangle's edge: extents (1, 0.5) and width 0.02 give outer (1.01,
  // 0.51) and inner (0.99, 0.49). The floor of 0 keeps the inner ring from turning inside out on a
  // very narrow rectangle.
  const Engine::vec2 outer = extents + Engine::vec2(width * 0.5f);
  const Engine::vec2 inner = glm::max(extents - Engine::vec2(width * 0.5f), Engine::vec2(0));
  const Engine::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<Engine::vec3> vertices;
  for (const Engine::vec2& ring : {outer, inner}) {
    for (const Engine::vec2& c : corners) vertices.emplace_back(c.x * ring.x, lift, c.y * ring.y);
  }
  std::vector<uint32_t> indices;
  for (uint32_t side = 0; side < 4; ++side) {
    const uint32_t next = (side + 1) % 4;
    // Vertices 0 to 3 are the outer ring and 4 to 7 the inner, so side 3 wraps round to 3, 0, 4
    // and 3, 4, 7.
    indices.insert(indices.end(), {side, next, 4 + next, side, 4 + next, 4 + side});
  }
  Engine::Mesh mesh;
  mesh.name = "StickingAreaOutline";
  mesh.SetVertices(vertices);
  mesh.SetNormals(std::vector<Engine::vec3>(vertices.size(), Engine::kUp));
  mesh.SetIndices(std::move(indices));
  return mesh;
}

}  // namespace

void StickingAreaOutline::Show(const StickingSurface& surface) {
  gameObject().SetActive(true);
  const Engine::Transform& placed = surface.transform();
  transform().SetPositionAndRotation(placed.position(), placed.rotation());
  transform().localScale = placed.lossyScale();
  // The starting value of -1 matches no real rectangle, so the first Show builds the mesh.
  if (surface.Extents() != builtExtents) Rebuild(surface.Extents());
}

void StickingAreaOutline::Hide() {
  gameObject().SetActive(false);
}

bool StickingAreaOutline::IsShown() const {
  return gameObject().activeInHierarchy();
}

void StickingAreaOutline::Rebuild(Engine::vec2 extents) {
  auto* renderer = gameObject().GetComponent<Engine::MeshRenderer>();
  if (!renderer) {
    renderer = gameObject().AddComponent<Engine::MeshRenderer>();
    auto material = std::make_shared<Engine::Material>("Unlit", Engine::BlendMode::Transparent);
    material->cull = Engine::CullMode::Off;
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
  }
  renderer->mesh = std::make_shared<Engine::Mesh>(FrameMesh(extents, lineWidth, lift));
  builtExtents = extents;
}
