/*
 * Checks how StillView tells what has stopped changing and when a cache of it is worth building.
 * Observe is called once a frame with the renderers drawn and sorts the still from the moving;
 * stillKey changes with the still ones. PlanFrame takes a key each frame and answers whether to
 * build the cache, use it or do neither, and Skip marks a frame that could not use it. The
 * PlanFrame tests pass plain numbers as keys, so they need no renderers.
 */
#include "engine/render/StillView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class StillViewTest : public Testing::EngineFixture {
 protected:
  MeshRenderer* MakeRenderer() {
    auto* renderer = scene().CreateObject("Thing")->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(Mesh::Box());
    // Each renderer gets a material and texture of its own, so changing one renderer's shared
    // material leaves the others still.
    auto material = std::make_shared<Material>("Lit");
    material->SetMainTexture(std::make_shared<Texture>(4, 4));
    renderer->SetSharedMaterial(material);
    return renderer;
  }
  // Observes `renderers` for `frames` frames.
  void Observe(const std::vector<const MeshRenderer*>& renderers, int frames) {
    for (int i = 0; i < frames; ++i) still.Observe(renderers);
  }
  StillView still;
};

TEST_F(StillViewTest, ARendererCountsStillOnlyOnceItHasKeptStillForTheFramesAsked) {
  MeshRenderer* renderer = MakeRenderer();
  // The first frame only gives later ones something to compare with, so it takes kStillFrames + 1
  // observations to count as still.
  Observe({renderer}, StillView::kStillFrames);
  EXPECT_FALSE(still.IsStill(*renderer)) << "new: it has not yet held";
  Observe({renderer}, 1);
  EXPECT_TRUE(still.IsStill(*renderer));
  Observe({}, 1);
  EXPECT_FALSE(still.IsStill(*renderer)) << "not drawn this frame";
  Observe({renderer}, 1);
  EXPECT_FALSE(still.IsStill(*renderer)) << "back: it starts again";
}

// Every change to what a renderer draws or casts makes it move, and changes the key of what is still.
TEST_F(StillViewTest, EveryChangeToWhatARendererDrawsMakesItMove) {
  const std::vector<std::pair<std::string, std::function<void(MeshRenderer&)>>> changes = {
      {"moved", [](MeshRenderer& r) { r.transform().localPosition.x += 0.01f; }},
      {"turned", [](MeshRenderer& r) { r.transform().localRotation = LookRotation(vec3(1, 0, 1)); }},
      {"parent moved", [](MeshRenderer& r) { r.transform().parent()->localScale = vec3(2); }},
      {"mesh bent", [](MeshRenderer& r) { r.mesh->EditVertices()[0].y += 0.1f; }},
      {"mesh swapped", [](MeshRenderer& r) { r.mesh = std::make_shared<Mesh>(*r.mesh); }},
      {"colour", [](MeshRenderer& r) { r.material()->SetColor(Color(1, 0, 0)); }},
      {"shared colour", [](MeshRenderer& r) { r.materials()[0]->SetColor(Color(0, 1, 0)); }},
      {"float", [](MeshRenderer& r) { r.materials()[0]->SetFloat("_Fade", 0.5f); }},
      {"texels", [](MeshRenderer& r) { r.materials()[0]->mainTexture()->SetPixel(1, 1, Color32(9, 9, 9)); }},
      {"texture swapped",
       [](MeshRenderer& r) { r.materials()[0]->SetMainTexture(std::make_shared<Texture>(4, 4)); }},
      {"blend", [](MeshRenderer& r) { r.materials()[0]->blend = BlendMode::Transparent; }},
      {"writes depth", [](MeshRenderer& r) { r.materials()[0]->writesDepth = true; }},
      {"tiling", [](MeshRenderer& r) { r.materials()[0]->tiling = vec2(2); }},
      {"layer added",
       [](MeshRenderer& r) {
         // The same material twice, so only the number of layers differs.
         r.SetSharedMaterials({r.materials()[0], r.materials()[0]});
       }},
      {"casts no shadow", [](MeshRenderer& r) { r.castShadows = false; }},
      {"layer of the object", [](MeshRenderer& r) { r.gameObject().layer = 3; }},
  };
  for (const auto& [name, change] : changes) {
    MeshRenderer* renderer = MakeRenderer();
    // Attached before the first observation, so that gaining a parent is not itself the change
    // seen, and the case that scales the parent has one to scale.
    renderer->transform().SetParent(&scene().CreateObject("Parent")->transform());
    MeshRenderer* other = MakeRenderer();
    Observe({renderer, other}, StillView::kStillFrames + 1);
    ASSERT_TRUE(still.IsStill(*renderer)) << name;
    const uint64_t key = still.stillKey();
    change(*renderer);
    Observe({renderer, other}, 1);
    EXPECT_FALSE(still.IsStill(*renderer)) << name;
    EXPECT_TRUE(still.IsStill(*other)) << name << ": the other one is left still";
    EXPECT_NE(still.stillKey(), key) << name;
    // The frame that saw the change is the new starting point, so kStillFrames more are enough
    // here.
    Observe({renderer, other}, StillView::kStillFrames);
    EXPECT_TRUE(still.IsStill(*renderer)) << name << ": still again once it has held";
  }
}

TEST_F(StillViewTest, AKeyIsCachedOnlyOnceItHasHeldAndUsedWhileItHolds) {
  using Plan = StillView::Plan;
  std::vector<Plan> plans;
  for (uint64_t key = 1; key <= 5; ++key) plans.push_back(still.PlanFrame(key));  // a camera flight
  EXPECT_EQ(plans, std::vector<Plan>(5, Plan::None)) << "nothing is built while the view changes";
  plans.clear();
  // The second 7 has held and is built, the third is used. The 8 is new and gets nothing, but
  // leaves the cache of 7 in place, so the next 7 is used at once. The 9 has to hold for a frame
  // before it is built.
  for (const uint64_t key : {7, 7, 7, 8, 7, 9, 9, 9}) plans.push_back(still.PlanFrame(key));
  EXPECT_EQ(plans, (std::vector<Plan>{Plan::None, Plan::Build, Plan::Use, Plan::None, Plan::Use, Plan::None,
                                      Plan::Build, Plan::Use}));
  still.Invalidate();
  // Build and not None: the key before was also 9, so it has already held.
  EXPECT_EQ(still.PlanFrame(9), Plan::Build) << "a lost target is built again";
  still.Skip();
  EXPECT_EQ(still.PlanFrame(9), Plan::Use) << "a frame that could not use it leaves it valid";
}

TEST_F(StillViewTest, AnUnusedCacheGoesIdleAfterTheFramesAsked) {
  still.PlanFrame(1);
  // The same key a second time builds the cache that the loop then leaves unused.
  still.PlanFrame(1);
  for (int frame = 0; frame < StillView::kIdleFrames; ++frame) {
    EXPECT_FALSE(still.idle()) << frame;
    // Both kinds of unused frame count alike: skipped ones, and ones whose key is new each time
    // (100, 102 and so on) and so matches no cache.
    if (frame % 2) {
      still.Skip();
    } else {
      still.PlanFrame(100 + frame);
    }
  }
  EXPECT_TRUE(still.idle());
  still.Invalidate();
  EXPECT_FALSE(still.idle()) << "nothing held";
}

}  // namespace
}  // namespace Engine
