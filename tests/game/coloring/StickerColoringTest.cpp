/*
 * Builds a sticker with a two-part mask in code, initializes its colouring and checks the texels
 * and material values that painting leaves behind. Layer 0 is the artwork, layer 1 the highlight
 * of the current part, layer 2 the colouring that stamps make opaque, and layer 3 the outline with
 * a strength per part. Tests paint through Draw or FillCurrentPart and move on with
 * ActivateNextPart, which shifts the highlight to the next part. MakeSticker has to run first,
 * since the helpers read the sticker it made last.
 */
#include "game/coloring/StickerColoring.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/coloring/ColoringShaders.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

constexpr int kSize = 200;

// A sticker whose left columns [0, split) belong to part 1 and the rest to part 2 (split = kSize:
// part 1 covers everything and part 2 owns nothing painted by these tests).
class StickerColoringTest : public EngineFixture {
 protected:
  // `ownFill`: the highlight layer is the sticker's own (else a colouring section's shared one).
  StickerColoring* MakeSticker(int split, std::vector<Color> colors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)},
                               bool ownFill = false) {
    GameObject* object = scene().CreateObject("Cat");
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto artwork = std::make_shared<Texture>(kSize, kSize);
    artwork->Fill(Color32(200, 100, 50, 255));
    auto base = std::make_shared<Material>("Unlit");
    base->SetMainTexture(artwork);
    renderer->SetSharedMaterial(base);
    object->SetActive(false);  // wakes once its fields are set, as a loaded template does
    auto* coloring = object->AddComponent<StickerColoring>();
    std::vector<uint8_t> mask(kSize * kSize);
    std::vector<int32_t> pixels(2, 0);
    // The remainder of i by kSize is the texel's column, and the pixel counts must agree with the
    // mask because Draw's result is a fraction of the part's texels. A split of 40 gives 40 x 200
    // = 8,000 texels to part 1 and 32,000 to part 2; a split of kSize leaves part 2 with none.
    for (int i = 0; i < kSize * kSize; ++i) {
      const uint8_t part = (i % kSize) < split ? 1 : 2;
      mask[static_cast<size_t>(i)] = part;
      ++pixels[part - 1u];
    }
    auto data = std::make_shared<ColoringData>();
    data->SetBaked(kSize, kSize, mask, pixels, std::move(colors));
    coloring->coloringMask = data;
    coloring->outlineMat = std::make_shared<Material>("Unlit");
    object->SetActive(true);
    renderer_ = renderer;
    coloring_ = coloring;
    fill = std::make_shared<Material>("Unlit");
    auto fillTexture = std::make_shared<Texture>(kSize, kSize);
    // An alpha of 180 is neither clear nor opaque, so tests can recognise highlight texels that
    // were copied from this texture.
    fillTexture->Fill(Color32(255, 255, 255, 180));
    fill->SetMainTexture(fillTexture);
    if (ownFill) coloring->fillMat = fill;
    coloring->InitializeColoring(base, fill, std::make_shared<Material>("Unlit"));
    return coloring;
  }

  // Counts the painted texels: the colouring layer starts with none at alpha 255, and a stamp
  // raises those it covers to it. This reads the texture's pixels directly, so the layer has to
  // keep them in memory.
  int OpaqueTexels() const {
    int count = 0;
    for (const Color32& texel : coloring_->Layer(2)->mainTexture()->pixels()) count += texel.a == 255;
    return count;
  }

  // MakeSticker overwrites these, so after a second call they refer to the newer sticker only.
  MeshRenderer* renderer_ = nullptr;
  StickerColoring* coloring_ = nullptr;
  std::shared_ptr<Material> fill;
};

TEST_F(StickerColoringTest, InitializingLayersTheMaterialsAndHidesTheArtwork) {
  StickerColoring* coloring = MakeSticker(kSize);
  // One material draws the four layers.
  ASSERT_EQ(renderer_->materialCount(), 1);
  EXPECT_EQ(renderer_->materials()[0]->shader, ColoringShaders::kSticker);
  for (int layer = 0; layer < 4; ++layer) EXPECT_TRUE(coloring->Layer(layer)) << layer;
  EXPECT_EQ(OpaqueTexels(), 0);
  EXPECT_EQ(coloring->CurrentPartNumber(), 1);
  // Part 2 is still waiting, so its outline is faint; ActivateNextPart brings it up to 1.
  EXPECT_FLOAT_EQ(coloring_->Layer(3)->GetFloat("_TexturePower2"), 0.25f);
  // The colouring layer is a copy: the artwork itself is untouched.
  EXPECT_EQ(coloring->Layer(0)->mainTexture()->GetPixel(5, 5).a, 255);
  EXPECT_FALSE(coloring_->Layer(2)->mainTexture()->mipmaps());
}

// Only the copies are read and written: the sources' texels are left to the GPU (the sticker's own
// highlight layer is not drawn at all), while a section's shared highlight layer keeps its texels for
// the next sticker.
TEST_F(StickerColoringTest, TheCopiedSourcesLetTheirTexelsGo) {
  for (const bool ownFill : {true, false}) {
    StickerColoring* coloring = MakeSticker(kSize, {Color(1, 0, 0, 1), Color(0, 0, 1, 1)}, ownFill);
    const std::shared_ptr<Texture> artwork = coloring->Layer(0)->mainTexture();
    EXPECT_TRUE(artwork->releaseAfterUpload) << ownFill;
    // The section's shared texture must still have its texels here, or the next sticker would have
    // nothing to copy its highlight from.
    EXPECT_EQ(fill->mainTexture()->hasPixels(), !ownFill) << ownFill;
    for (const int copy : {1, 2}) {
      const std::shared_ptr<Texture> texture = coloring->Layer(copy)->mainTexture();
      EXPECT_TRUE(texture->hasPixels()) << ownFill << " layer " << copy;
      EXPECT_FALSE(texture->releaseAfterUpload) << ownFill << " layer " << copy;
    }
    EXPECT_EQ(coloring->Layer(1)->mainTexture()->GetPixel(3, 3).a, 180) << ownFill;
    scene().Destroy(&coloring->gameObject());
    Step();
  }
}

// One stamp and the exact number of texels it should turn opaque. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct StampCase {
  const char* name;
  int split;  // part 1 owns the columns left of it
  vec2 coord;
  int radius;
  int painted;
};

class StampTest : public StickerColoringTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(StampTest, PaintsTheCurrentPartInsideTheDiscOnly) {
  const StampCase& c = GetParam();
  StickerColoring* coloring = MakeSticker(c.split);
  const int partPixels = c.split * kSize;
  // Draw returns the painted share of the current part, not of the whole texture: the centre stamp
  // gives 7,744 / 40,000 = 0.1936.
  EXPECT_FLOAT_EQ(coloring->Draw(c.coord, c.radius),
                  static_cast<float>(c.painted) / static_cast<float>(partPixels));
  EXPECT_EQ(OpaqueTexels(), c.painted);
  // A second stamp at the same place paints nothing new.
  coloring->Draw(c.coord, c.radius);
  EXPECT_EQ(OpaqueTexels(), c.painted);
}

// At the corner about three quarters of the disc fall outside the texture, which leaves 1,961
// texels. In OtherPartOnly the disc is centred on column 150 and reaches down to about column 100,
// far from part 1's columns 0 to 39, so nothing is painted.
INSTANTIATE_TEST_SUITE_P(Stamps, StampTest,
                         ::testing::Values(StampCase{"Centre", kSize, {0.5f, 0.5f}, 50, 7744},
                                           StampCase{"Corner", kSize, {0, 0}, 50, 1961},
                                           StampCase{"OtherPartOnly", 40, {0.75f, 0.5f}, 50, 0},
                                           StampCase{"ZeroRadius", kSize, {0.5f, 0.5f}, 0, 0},
                                           StampCase{"NegativeRadius", kSize, {0.5f, 0.5f}, -3, 0},
                                           StampCase{"OutsideTheTexture", kSize, {2, 2}, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickerColoringTest, FillingCompletesThePartAndLaterStampsDoNothing) {
  StickerColoring* coloring = MakeSticker(100);
  coloring->FillCurrentPart();
  EXPECT_EQ(OpaqueTexels(), 100 * kSize);
  // Part 1 stays current after it is filled, so Draw still reports its full share. The stamp lies
  // over part 2, which must stay unpainted until it is activated.
  EXPECT_FLOAT_EQ(coloring->Draw({0.75f, 0.5f}, 50), 1.0f);
  EXPECT_EQ(OpaqueTexels(), 100 * kSize);
}

TEST_F(StickerColoringTest, TheNextPartIsHighlightedAndFadesInOverHalfASecond) {
  StickerColoring* coloring = MakeSticker(100);
  // Waiting 0.6 s outlasts the half-second fade, so the first part's highlight has settled before
  // the change.
  StepFor(0.6f);
  Material& fillLayer = *coloring_->Layer(1);
  Material& outline = *coloring_->Layer(3);
  EXPECT_EQ(fillLayer.mainTexture()->GetPixel(10, 10).a, 180);  // part 1 highlighted
  EXPECT_EQ(fillLayer.mainTexture()->GetPixel(150, 10).a, 0);

  ASSERT_TRUE(coloring->ActivateNextPart());
  EXPECT_EQ(fillLayer.mainTexture()->GetPixel(10, 10).a, 0);
  EXPECT_EQ(fillLayer.mainTexture()->GetPixel(150, 10).a, 180);
  EXPECT_FLOAT_EQ(fillLayer.color().a, 0.0f);  // the fade starts at 0 in the same frame
  // The tint is the mean of white (1, 1, 1) and blue (0, 0, 1), which is (0.5, 0.5, 1).
  EXPECT_FLOAT_EQ(fillLayer.color().b, 1.0f);  // half way between white and blue
  EXPECT_FLOAT_EQ(fillLayer.color().r, 0.5f);
  // This is half of the fade, so alpha should be near the middle; the wide bounds do not pin its
  // exact curve.
  StepFor(0.25f);
  EXPECT_GT(fillLayer.color().a, 0.3f);
  EXPECT_LT(fillLayer.color().a, 0.7f);
  StepFor(0.3f);
  EXPECT_FLOAT_EQ(fillLayer.color().a, 1.0f);
  // The part left behind keeps its full outline while the new one reaches the same strength.
  EXPECT_FLOAT_EQ(outline.GetFloat("_TexturePower1"), 1.0f);
  EXPECT_FLOAT_EQ(outline.GetFloat("_TexturePower2"), 1.0f);

  // Part 2 is the last, so the call reports failure and leaves it current instead of running past
  // the end.
  EXPECT_FALSE(coloring->ActivateNextPart());
  EXPECT_EQ(coloring->CurrentPartNumber(), 2);
}

// A white part would not show a pale tint on the white blank: it gets stripes of a darker tint.
TEST_F(StickerColoringTest, APalePartIsHighlightedWithDarkerStripes) {
  MakeSticker(100, {Color(1, 1, 1, 1), Color(0, 0, 1, 1)});
  StepFor(0.6f);
  const Material& fillLayer = *coloring_->Layer(1);
  EXPECT_TRUE(StickerColoring::IsLightColor(Color(1, 1, 1, 1)));
  // This yellow is (255, 212, 59): two high channels are not enough to count as light.
  EXPECT_FALSE(StickerColoring::IsLightColor(Color::FromHex("#FFD43B")));
  EXPECT_LT(fillLayer.color().r, 0.8f) << "darker than the blank";
  std::vector<int> alphas;
  // Row 10 is read across part 1's 100 columns. The faint stripes must stay above 0, so the whole
  // part remains marked, yet below 90, half of the full 180, so that they stand out.
  for (int x = 0; x < 100; ++x) alphas.push_back(fillLayer.mainTexture()->GetPixel(x, 10).a);
  const int full = *std::max_element(alphas.begin(), alphas.end());
  const int faint = *std::min_element(alphas.begin(), alphas.end());
  EXPECT_EQ(full, 180);
  EXPECT_GT(faint, 0);
  EXPECT_LT(faint, full / 2);
  int changes = 0;
  for (size_t i = 1; i < alphas.size(); ++i) changes += alphas[i] != alphas[i - 1];
  EXPECT_GE(changes, 10) << "stripes across the part";
  EXPECT_EQ(fillLayer.mainTexture()->GetPixel(150, 10).a, 0) << "only the current part";
}

TEST_F(StickerColoringTest, ATextureCoordinateHasItsPointOnTheMesh) {
  StickerColoring* coloring = MakeSticker(100);
  renderer_->mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(1.2f), 4, 4));
  coloring->transform().localPosition = vec3(1, 2, 3);
  vec3 world;
  ASSERT_TRUE(coloring->TextureToWorld({0.5f, 0.5f}, world));
  EXPECT_NEAR(glm::distance(world, vec3(1, 2, 3)), 0, 1e-5f);
  ASSERT_TRUE(coloring->TextureToWorld({0.75f, 0.25f}, world));
  // The point is a quarter of the 1.2-wide sheet from the centre along both axes, 0.3 each, so
  // about 0.424 away. Comparing distances leaves open which way each texture axis runs.
  EXPECT_NEAR(glm::distance(world, vec3(1, 2, 3)), glm::length(vec2(0.3f, 0.3f)), 1e-5f);
  EXPECT_NEAR(world.y, 2, 1e-5f) << "on the sheet's plane";
  EXPECT_FALSE(coloring->TextureToWorld({1.5f, 0.5f}, world));
}

TEST_F(StickerColoringTest, CleaningUpLeavesTheMainMaterialAlone) {
  StickerColoring* coloring = MakeSticker(kSize);
  // Taken while colouring is set up, so this is the material in the first slot before the
  // clean-up; its main texture must still be the one shown afterwards.
  auto main = renderer_->materials()[0];
  coloring->CleanInitialization();
  ASSERT_EQ(renderer_->materialCount(), 1);
  EXPECT_EQ(renderer_->materials()[0]->mainTexture(), main->mainTexture());
}

}  // namespace
}  // namespace Engine::Testing
