#include "engine/render/StaticBatch.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class StaticBatchTest : public Testing::EngineFixture {
 protected:
  MeshRenderer* Part(const std::string& name, Transform& parent,
                     std::vector<std::shared_ptr<Material>> materials, vec3 position) {
    auto* part = scene().CreateObject(name, &parent)->AddComponent<MeshRenderer>();
    part->mesh = std::make_shared<Mesh>(Mesh::Box(vec3(1)));
    part->SetSharedMaterials(std::move(materials));
    part->transform().localPosition = position;
    return part;
  }
  std::shared_ptr<Material> wood = std::make_shared<Material>("Lit");
  std::shared_ptr<Material> paint = std::make_shared<Material>("Lit");
  std::shared_ptr<Material> glass = std::make_shared<Material>("Lit", BlendMode::Transparent);
};

// Parts of one material and shadow setting become one renderer in the root's space; layered,
// transparent and switched-off parts stay themselves.
TEST_F(StaticBatchTest, PartsOfOneMaterialMergeIntoOneRendererInTheRootsSpace) {
  GameObject* root = scene().CreateObject("Furniture");
  root->transform().localPosition = vec3(10, 0, 0);
  auto* batch = root->AddComponent<StaticBatch>();
  GameObject* group = scene().CreateObject("Shelf", &root->transform());
  group->transform().localRotation = Euler(0, 90, 0);
  MeshRenderer* board = Part("Board", group->transform(), {wood}, vec3(2, 0, 0));
  MeshRenderer* leg = Part("Leg", root->transform(), {wood}, vec3(0, 1, 0));
  MeshRenderer* knob = Part("Knob", root->transform(), {paint}, vec3(0, 2, 0));
  MeshRenderer* rug = Part("Rug", root->transform(), {wood}, vec3(0, 3, 0));
  rug->castShadows = false;
  MeshRenderer* sticker = Part("Sticker", root->transform(), {wood, paint}, vec3(0));
  MeshRenderer* pane = Part("Pane", root->transform(), {glass}, vec3(0));
  MeshRenderer* off = Part("Off", root->transform(), {wood}, vec3(0));
  off->SetEnabled(false);
  Step();
  ASSERT_EQ(batch->batches().size(), 3u) << "wood casting, paint, wood not casting: in the order met";
  const MeshRenderer& woods = *batch->batches()[0];
  EXPECT_EQ(woods.materials()[0], wood);
  EXPECT_TRUE(woods.castShadows);
  EXPECT_EQ(woods.mesh->vertexCount(), 2 * board->mesh->vertexCount());
  EXPECT_EQ(woods.mesh->triangleCount(), 2 * board->mesh->triangleCount());
  // The board's first corner, where the turned shelf put it, in the root's space.
  const vec3 corner = board->transform().TransformPoint(board->mesh->vertices()[0]);
  EXPECT_NEAR(glm::distance(woods.transform().TransformPoint(woods.mesh->vertices()[0]), corner), 0, 1e-5f);
  EXPECT_EQ(batch->batches()[1]->materials()[0], paint);
  EXPECT_EQ(batch->batches()[2]->materials()[0], wood);
  EXPECT_FALSE(batch->batches()[2]->castShadows);
  for (const MeshRenderer* merged : {board, leg, knob, rug})
    EXPECT_FALSE(merged->enabled()) << merged->gameObject().name;
  for (const MeshRenderer* kept : {sticker, pane}) EXPECT_TRUE(kept->enabled()) << kept->gameObject().name;
  EXPECT_FALSE(off->enabled());
  EXPECT_EQ(woods.mesh->Problem(), "");
}

// With cells, parts of one material merge only with those whose middles share their cell of the
// root's floor plan, so that a camera that sees one end of the group leaves the other end out.
TEST_F(StaticBatchTest, CellsKeepFarApartPartsInBatchesOfTheirOwn) {
  GameObject* root = scene().CreateObject("Furniture");
  root->transform().localScale = vec3(2);  // cells are in the root's own units
  auto* batch = root->AddComponent<StaticBatch>();
  batch->cellSize = 1.5f;
  Part("Left", root->transform(), {wood}, vec3(-1, 0, 0.2f));
  Part("NearLeft", root->transform(), {wood}, vec3(-0.6f, 3, 0.4f));  // higher, in the same cell
  Part("Right", root->transform(), {wood}, vec3(1, 0, 0.2f));
  Step();
  ASSERT_EQ(batch->batches().size(), 2u);
  EXPECT_EQ(batch->batches()[0]->mesh->vertexCount(), 48);
  EXPECT_EQ(batch->batches()[1]->mesh->vertexCount(), 24);
  EXPECT_LT(batch->batches()[0]->bounds().max().x, batch->batches()[1]->bounds().min().x);
}

// A part scaled through a mirror keeps its faces turned out: every triangle winds the way the same
// face of an unmirrored box does, seen along its normal.
TEST_F(StaticBatchTest, AMirroredPartKeepsItsFacesTurnedOut) {
  GameObject* root = scene().CreateObject("Furniture");
  auto* batch = root->AddComponent<StaticBatch>();
  MeshRenderer* part = Part("Mirrored", root->transform(), {wood}, vec3(0));
  part->transform().localScale = vec3(-1, 1, 1);
  Step();
  ASSERT_EQ(batch->batches().size(), 1u);
  const auto winding = [](const Mesh& mesh, int t) {
    const auto corner = [&](int k) {
      return mesh.vertices()[mesh.indices()[static_cast<size_t>(t * 3 + k)]];
    };
    const vec3 normal = mesh.normals()[mesh.indices()[static_cast<size_t>(t * 3)]];
    return glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), normal) > 0;
  };
  const Mesh& merged = *batch->batches()[0]->mesh;
  const Mesh& original = *part->mesh;
  ASSERT_EQ(merged.triangleCount(), original.triangleCount());
  for (int t = 0; t < merged.triangleCount(); ++t) EXPECT_EQ(winding(merged, t), winding(original, t)) << t;
}

}  // namespace
}  // namespace Engine
