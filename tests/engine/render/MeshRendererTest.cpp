/*
 * Checks which materials a MeshRenderer shares and which it copies, and that its bounds are in
 * world space. Shared materials stay the same object until GetMaterial is called for a slot, which
 * puts a private instance there. SetMaterials makes copies straight away. Cloning an object has to
 * respect that difference slot by slot.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class MeshRendererTest : public Testing::EngineFixture {
 protected:
  MeshRenderer* MakeRenderer(const std::string& name) {
    auto* renderer = scene().CreateObject(name)->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(Mesh::Box());
    return renderer;
  }
  std::shared_ptr<Material> shared = std::make_shared<Material>("Lit");
};

TEST_F(MeshRendererTest, InstanceChangesNoOtherRenderer) {
  MeshRenderer* a = MakeRenderer("a");
  MeshRenderer* b = MakeRenderer("b");
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // This call swaps slot 0 of a for a copy, so the red goes to the copy while b still holds the
  // shared material.
  a->GetMaterial(0)->SetColor(Color(1, 0, 0));
  EXPECT_EQ(b->materials()[0]->color(), kWhite);
  EXPECT_EQ(shared->color(), kWhite);
  EXPECT_EQ(a->GetMaterial(0), a->GetMaterial(0));  // one instance, made once
  // There is just one slot, so index 1 is out of range and gives null.
  EXPECT_EQ(a->GetMaterial(1), nullptr);
}

TEST_F(MeshRendererTest, SetMaterialsCopiesEachLayerInOrder) {
  MeshRenderer* renderer = MakeRenderer("sticker");
  auto fill = std::make_shared<Material>("Unlit", BlendMode::Transparent);
  renderer->SetMaterials({shared, fill});
  ASSERT_EQ(renderer->materialCount(), 2);
  // The slot holds a copy that keeps the blend mode, and a value set on it must not reach the
  // original.
  EXPECT_NE(renderer->materials()[1], fill);
  EXPECT_EQ(renderer->materials()[1]->blend, BlendMode::Transparent);
  renderer->GetMaterial(1)->SetFloat("_TexturePower1", 0.25f);
  EXPECT_FALSE(fill->HasProperty("_TexturePower1"));
}

TEST_F(MeshRendererTest, CloneCopiesInstancesButSharesSharedMaterials) {
  MeshRenderer* original = MakeRenderer("sticker");
  original->SetSharedMaterials({shared, shared});
  // Slot 1 alone becomes an instance, so one clone shows both rules: slot 0 is still shared and
  // slot 1 is copied again.
  original->GetMaterial(1)->SetColor(Color(0, 1, 0));
  original->castShadows = false;
  auto* clone = scene().Instantiate(original->gameObject())->GetComponent<MeshRenderer>();
  ASSERT_NE(clone, nullptr);
  EXPECT_FALSE(clone->castShadows);
  EXPECT_EQ(clone->materials()[0], shared);
  EXPECT_NE(clone->materials()[1], original->materials()[1]);
  clone->GetMaterial(1)->SetColor(Color(0, 0, 1));
  EXPECT_EQ(original->materials()[1]->color(), Color(0, 1, 0));
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
  MeshRenderer* renderer = MakeRenderer("box");
  renderer->transform().localPosition = vec3(3, 0, 0);
  renderer->transform().localScale = vec3(2, 1, 1);
  const Bounds bounds = renderer->bounds();
  EXPECT_NEAR(bounds.center.x, 3, 1e-5f);
  // The box is 1 unit wide, so a scale of 2 along x gives a width of 2 and leaves the height at 1.
  EXPECT_NEAR(bounds.size().x, 2, 1e-5f);
  EXPECT_NEAR(bounds.size().y, 1, 1e-5f);
}

}  // namespace
}  // namespace Engine
