/*
 * Checks which bounds the sticker data reports for a model that holds a large sheet of paper and
 * the smaller sticker mesh. Each test builds that model, active or inactive, and reads the bounds
 * through the component.
 */
#include "game/flow/StickerData.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::vec2;
using Engine::vec3;

class StickerDataTest : public Engine::Testing::EngineFixture {
 protected:
  // A sticker as the models are built: its paper first, then the sticker mesh.
  Engine::GameObject* MakeSticker(bool active) {
    Engine::Scene::ConstructionScope scope(scene());
    Engine::GameObject* root = scene().CreateObject("Cat");
    // Set before the component is added, so that an inactive sticker gives it no chance to wake
    // and capture.
    root->SetActive(active);
    AddBox(*scene().CreateObject("Paper", &root->transform()), vec3(5, 0.01f, 5));
    AddBox(*scene().CreateObject("Mesh", &root->transform()), vec3(2, 0.1f, 3));
    data = root->AddComponent<StickerData>();
    return root;
  }
  static void AddBox(Engine::GameObject& object, vec3 size) {
    object.AddComponent<Engine::MeshRenderer>()->mesh =
        std::make_shared<Engine::Mesh>(Engine::Mesh::Box(size));
  }

  StickerData* data = nullptr;
};

TEST_F(StickerDataTest, CapturesTheStickerMeshNotItsPaperWhenItWakes) {
  Engine::GameObject* sticker = MakeSticker(true);
  EXPECT_TRUE(data->initialized);
  const vec2 size = data->BoundSize();
  // The flat size is the mesh's width and depth: the 2 by 0.1 by 3 box gives (2, 3), where the
  // paper would give (5, 5).
  EXPECT_NEAR(size.x, 2, 1e-5f);
  EXPECT_NEAR(size.y, 3, 1e-5f);
  sticker->transform().localPosition = vec3(4, 0, 0);
  EXPECT_NEAR(data->BoundSize().x, 2, 1e-5f) << "the size is captured once";
  EXPECT_NEAR(data->BoundCenter().x, 4, 1e-5f) << "the centre is read fresh";
}

TEST_F(StickerDataTest, BoundSizeCapturesOnDemandBeforeTheStickerIsActive) {
  MakeSticker(false);
  EXPECT_FALSE(data->initialized);
  EXPECT_NEAR(data->BoundSize().y, 3, 1e-5f);
  EXPECT_TRUE(data->initialized);
}

}  // namespace
