#include "kit/utilities/stickerart/StickerLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kSize = 256;  // a quarter of the game's size: 1 texel = 4 drawing units

// The drawing's first part, "body" (coloured first), is a big square; part 2 "patch" is drawn under it and
// peeks out to the right; part 3 "eye" sits on top of the body. A line crosses the body.
const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
  <g stroke="#343A40" stroke-width="12">
    <g id="part-patch" data-order="2" data-color="#69DB7C" fill="#69DB7C"><rect x="400" y="400" width="400" height="200"/></g>
    <g id="part-body" data-order="1" data-color="#FF7B6B" fill="#FF7B6B"><rect x="200" y="200" width="400" height="600"/></g>
    <g id="part-eye" data-order="3" data-color="#FFFFFF" fill="#FFFFFF"><rect x="300" y="300" width="100" height="100"/></g>
  </g>
  <g id="lines" stroke="#343A40" stroke-width="12"><path d="M220 700 L 580 700"/></g>
</svg>)";

class StickerLayersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    drawing = new SvgDrawing(*SvgDrawing::FromText("Probe", kDrawing, error));
    layers = new StickerLayers(StickerLayers::Bake(*drawing, kSize));
  }
  static void TearDownTestSuite() {
    delete layers;
    delete drawing;
  }
  // The owner at a point given in drawing units.
  static int OwnerAt(int x, int y) { return layers->owners[x / 4 + (y / 4) * kSize]; }
  static const Rgba8& OutlineAt(int x, int y) { return layers->outline.At(x / 4, y / 4); }

  static SvgDrawing* drawing;
  static StickerLayers* layers;
};
SvgDrawing* StickerLayersTest::drawing = nullptr;
StickerLayers* StickerLayersTest::layers = nullptr;

TEST_F(StickerLayersTest, EachTexelBelongsToThePartSeenThere) {
  EXPECT_EQ(OwnerAt(500, 500), 1);  // the body hides the patch
  EXPECT_EQ(OwnerAt(700, 500), 2);  // the patch peeks out
  EXPECT_EQ(OwnerAt(350, 350), 3);  // the eye sits on the body
  EXPECT_EQ(OwnerAt(100, 100), 0);
  EXPECT_TRUE(layers->problems.empty());
}

TEST_F(StickerLayersTest, MasksAndFillFollowTheOwners) {
  ASSERT_EQ(layers->masks.size(), 3u);
  for (size_t i = 0; i < layers->owners.size(); ++i) {
    const int owner = layers->owners[i];
    for (int part = 1; part <= 3; ++part) {
      ASSERT_EQ(layers->masks[part - 1].Texels()[i].a, owner == part ? 255 : 0) << "texel " << i;
    }
    ASSERT_EQ(layers->fill.Texels()[i].a, owner != 0 ? 255 : 0) << "texel " << i;
  }
  EXPECT_EQ(layers->partColors[1].g, 0xDB);
}

TEST_F(StickerLayersTest, OutlineCarriesThePartOfEachLine) {
  EXPECT_GT(OutlineAt(350, 300).a, 128);
  EXPECT_EQ(OutlineAt(350, 300).r, 3);  // the eye's edge
  EXPECT_GT(OutlineAt(800, 500).a, 128);
  EXPECT_EQ(OutlineAt(800, 500).r, 2);  // the patch's right edge
  EXPECT_GT(OutlineAt(400, 700).a, 128);
  EXPECT_EQ(OutlineAt(400, 700).r, 1);  // line art takes the part under it
  EXPECT_EQ(OutlineAt(500, 500).a, 0);  // the patch's edge hidden under the body is not drawn
  EXPECT_GT(OutlineAt(200 - 9, 500).a, 128);
  EXPECT_EQ(OutlineAt(200 - 9, 500).r, 0);  // the bold silhouette outline stays on
  // The part number is grey, so that the outline's PNG needs two channels only.
  EXPECT_TRUE(std::all_of(layers->outline.Texels().begin(), layers->outline.Texels().end(),
                          [](const Rgba8& t) { return t.g == t.r && t.b == t.r; }));
}

TEST_F(StickerLayersTest, ArtworkHasABorderAroundTheSilhouetteAndThePaperReachesFurther) {
  const Rgba8 border = layers->artwork.At((200 - 32) / 4, 500 / 4);
  EXPECT_EQ(border.a, 255);
  EXPECT_GT(border.r, 240);
  EXPECT_EQ(layers->artwork.At((200 - 60) / 4, 500 / 4).a, 0);
  EXPECT_GT(layers->paper.At((200 - 56) / 8, 500 / 8).a, 200);
  EXPECT_EQ(layers->paper.At(4, 4).a, 0);
  EXPECT_EQ(layers->iconColored.Width(), kSize / 1);
}

// The paper is a printed sheet, not the sticker's silhouette: it also fills the notch above the
// patch, its ground is the off-white and a grid is printed on it.
TEST_F(StickerLayersTest, ThePaperIsARoundedSheetWithAPrintedGrid) {
  const RgbaImage& paper = layers->paper;
  EXPECT_EQ(layers->artwork.At(750 / 4, 250 / 4).a, 0);
  EXPECT_EQ(paper.At(750 / 8, 250 / 8).a, 255);
  int ground = 0, grid = 0;
  for (int y = 180 / 8; y < 820 / 8; ++y) {
    for (int x = 180 / 8; x < 820 / 8; ++x) {
      const Rgba8 t = paper.At(x, y);
      ground += t.r == 0xFA && t.g == 0xF7 && t.b == 0xF2;
      grid += t.r == 0xE6 && t.g == 0xDC && t.b == 0xCB;
    }
  }
  EXPECT_GT(ground, 2 * grid) << "mostly the off-white ground";
  EXPECT_GT(grid, 40) << "with grid lines across it";
}

TEST(StickerLayersProblems, AHiddenPartIsNamed) {
  std::string error;
  const auto drawing =
      SvgDrawing::FromText("Hidden", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
    <g id="part-under" data-order="1" data-color="#FFFFFF"><rect x="300" y="300" width="100" height="100"/></g>
    <g id="part-over" data-order="2" data-color="#FFFFFF"><rect x="200" y="200" width="600" height="600"/></g>
    <g id="part-speck" data-order="3" data-color="#FFFFFF"><rect x="100" y="100" width="20" height="20"/></g>
  </svg>)",
                           error);
  ASSERT_TRUE(drawing) << error;
  const StickerLayers layers = StickerLayers::Bake(*drawing, 128);
  ASSERT_EQ(layers.problems.size(), 1u);
  EXPECT_NE(layers.problems[0].find("Hidden: part 1 'part-under' owns no texel"), std::string::npos);
  ASSERT_EQ(layers.warnings.size(), 1u);
  EXPECT_NE(layers.warnings[0].find("part 3 'part-speck'"), std::string::npos);
}

}  // namespace
