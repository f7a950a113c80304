// Every sticker the build baked loads from the content folder and plays
// headless: the model with its colouring data and collider, and the low-detail
// model that replaces it on the wall; and no two stickers share a silhouette.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/coloring/ColoringTypes.h"
#include "game/coloring/StickerColoring.h"
#include "game/flow/FlowTypes.h"
#include "game/peeling/PeelingTypes.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class BakedStickersTest : public EngineFixture {
 protected:
  BakedStickersTest() : assets_(STICKER_ROOM_CONTENT_DIR) {
    KeloUtilities::RegisterUtilitiesTypes(TypeRegistry::Global());  // the float ranges of the peeling
    RegisterFlowTypes(TypeRegistry::Global());
    RegisterPeelingTypes(TypeRegistry::Global());
    RegisterColoringTypes(TypeRegistry::Global());
    ColoringDataFile::Register(assets_);
    previous_ = &AssetDatabase::Current();
    AssetDatabase::SetCurrent(&assets_);
  }
  ~BakedStickersTest() override {
    scene().Clear();
    AssetDatabase::SetCurrent(previous_);
  }
  std::vector<std::string> Stickers() const {
    std::vector<std::string> names;
    for (const std::string& name : assets_.Names(typeid(Template))) {
      if (name.rfind("Stickers/", 0) == 0) names.push_back(name.substr(9));
    }
    return names;
  }
  void CheckModel(const std::string& sticker);

  AssetDatabase assets_;
  AssetDatabase* previous_ = nullptr;
};

void BakedStickersTest::CheckModel(const std::string& sticker) {
  const auto model = assets_.Load<Template>("Stickers/" + sticker);
  ASSERT_TRUE(model);
  GameObject* copy = model->Instantiate(scene());
  ASSERT_NE(copy, nullptr);
  Step();
  const auto* coloring = copy->GetComponent<StickerColoring>();
  const auto* renderer = copy->GetComponent<MeshRenderer>();
  ASSERT_TRUE(coloring && renderer);
  ASSERT_TRUE(coloring->GetColoringData());
  ASSERT_GT(renderer->materialCount(), 0);
  const std::shared_ptr<Texture> base = renderer->materials()[0]->mainTexture();
  ASSERT_TRUE(base);
  EXPECT_EQ(coloring->GetColoringData()->MaskWidth(), base->width());
  EXPECT_EQ(coloring->GetColoringData()->MaskHeight(), base->height());
  EXPECT_GT(coloring->PartsCount(), 0);
  RaycastHit hit;
  const vec3 above = copy->transform().position() + vec3(0, 1, 0);
  ASSERT_TRUE(copy->GetComponent<MeshCollider>()->Raycast({above, vec3(0, -1, 0)}, 5, hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.5f, 0.02f);
  EXPECT_NEAR(hit.textureCoord.y, 0.5f, 0.02f);
}

TEST_F(BakedStickersTest, EveryBakedStickerLoadsAndPlaysHeadless) {
  const std::vector<std::string> stickers = Stickers();
  ASSERT_FALSE(stickers.empty()) << "no baked stickers in " << STICKER_ROOM_CONTENT_DIR;
  for (const std::string& sticker : stickers) {
    SCOPED_TRACE(sticker);
    CheckModel(sticker);
    const auto lowDetail = assets_.Load<Template>("Stickers_Lowpoly/" + sticker);
    ASSERT_TRUE(lowDetail);
    GameObject* wallCopy = lowDetail->Instantiate(scene());
    ASSERT_NE(wallCopy, nullptr);
    EXPECT_TRUE(wallCopy->GetComponent<MeshRenderer>()->mesh);
    // A wall holds many stickers: each must cost an icon's memory, not the full artwork's.
    const auto wallArtwork = wallCopy->GetComponent<MeshRenderer>()->materials()[0]->mainTexture();
    ASSERT_TRUE(wallArtwork);
    EXPECT_LE(wallArtwork->width() * wallArtwork->height(), 256 * 256);
    EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
    scene().Clear();
    assets_.UnloadUnusedAssets();  // a sticker's textures take about 20 MB
  }
}

// The paintable area of a sticker (its fill layer), sampled every `step` texels: true where a part is.
std::vector<bool> Silhouette(const Texture& fill, int step) {
  std::vector<bool> inside;
  for (int y = 0; y < fill.height(); y += step) {
    for (int x = 0; x < fill.width(); x += step) inside.push_back(fill.GetPixel(x, y).a >= 128);
  }
  return inside;
}

// Shared area over joint area of two silhouettes of the same size.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

// A player tells stickers apart by their outline first: no two may cover nearly the same area. A
// sitting cat and a sitting fox drawn alike overlap by 0.86; unlike shapes of like size stay under 0.82.
TEST_F(BakedStickersTest, NoTwoStickersShareASilhouette) {
  constexpr float kMostOverlap = 0.83f;
  const std::vector<std::string> stickers = Stickers();
  ASSERT_GE(stickers.size(), 2u);
  std::vector<std::vector<bool>> silhouettes;
  for (const std::string& sticker : stickers) {
    const auto fill = SharedAsset<Texture>::Value(
        assets_.Load<SharedAsset<Texture>>("StickerTextures/" + sticker + "/Fill"));
    ASSERT_TRUE(fill) << sticker;
    silhouettes.push_back(Silhouette(*fill, std::max(1, fill->width() / 256)));
    assets_.UnloadUnusedAssets();
  }
  for (size_t a = 0; a < stickers.size(); ++a) {
    for (size_t b = a + 1; b < stickers.size(); ++b)
      EXPECT_LT(Overlap(silhouettes[a], silhouettes[b]), kMostOverlap)
          << stickers[a] << " and " << stickers[b];
  }
}

}  // namespace
}  // namespace Engine::Testing
