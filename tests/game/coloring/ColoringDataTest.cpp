/*
 * Checks how ColoringData turns authored masks and colours into baked data: one owner per texel, a
 * texel count and box for each part, and a list of unique colours. Tests add masks and an equal
 * number of colours, call ExtractData and read the result. Success drops the textures but keeps
 * the colours, so a second extraction needs new masks. A refused extraction has to leave both the
 * earlier baked data and the inputs as they were.
 */
#include "game/coloring/ColoringData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::LogLevel;
using Engine::Texture;

// A mask texture with `alpha` on the texels listed (x, y) and clear elsewhere.
std::shared_ptr<Texture> Mask(int width, int height, std::vector<std::pair<int, int>> texels,
                              Color32 color = {255, 255, 255, 255}) {
  auto mask = std::make_shared<Texture>(width, height);
  for (const auto& [x, y] : texels) mask->SetPixel(x, y, color);
  return mask;
}

std::shared_ptr<Texture> Full(int width, int height) {
  auto mask = std::make_shared<Texture>(width, height);
  // Black but opaque, so it covers the whole mask, because membership goes by alpha alone.
  mask->Fill({0, 0, 0, 255});
  return mask;
}

class ColoringDataTest : public Engine::Testing::EngineFixture {
 protected:
  ColoringData data;
};

TEST_F(ColoringDataTest, OverlappingMasksGiveSharedTexelsToTheFirst) {
  // Texel (2, 0) is in both masks and stays with part 1. Part 2 keeps (3, 0) at index 3 and (3, 1)
  // at index 3 + 1 × 4 = 7, hence the counts 3 and 2.
  data.AddMaskPart(Mask(4, 2, {{0, 0}, {1, 0}, {2, 0}}));
  data.AddMaskPart(Mask(4, 2, {{2, 0}, {3, 0}, {3, 1}}));
  data.AddPartColor(Color(1, 0, 0));
  data.AddPartColor(Color(0, 1, 0));
  ASSERT_TRUE(data.ExtractData());
  EXPECT_EQ(data.MaskData, (std::vector<uint8_t>{1, 1, 1, 2, 0, 0, 0, 2}));
  EXPECT_EQ(data.MaskPartPixels, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(data.PartsCount(), 2);
}

// Each part's box holds exactly its texels, also once the data is stored and loaded again.
TEST_F(ColoringDataTest, EachPartHasTheBoxOfItsTexels) {
  data.AddMaskPart(Mask(6, 4, {{1, 1}, {3, 2}}));
  data.AddMaskPart(Mask(6, 4, {{5, 0}}));
  // A mask without any opaque texel is accepted and still takes up a part number.
  data.AddMaskPart(Mask(6, 4, {}));
  for (int i = 0; i < 3; ++i) data.AddPartColor(Color(1, 1, 1));
  ASSERT_TRUE(data.ExtractData());
  // A box is position and size: texels (1, 1) and (3, 2) span three columns and two rows.
  EXPECT_EQ(data.PartBox(1), (Engine::RectInt{1, 1, 3, 2}));
  EXPECT_EQ(data.PartBox(2), (Engine::RectInt{5, 0, 1, 1}));
  EXPECT_TRUE(data.PartBox(3).empty()) << "a part with no texel";
  // Part numbers start at 1 here. Zero marks an unowned texel and 4 is beyond the last part; both
  // give an empty box.
  EXPECT_TRUE(data.PartBox(0).empty());
  EXPECT_TRUE(data.PartBox(4).empty());
  ColoringData loaded;
  // No boxes are passed in, so the loaded data has to work them out from the mask.
  loaded.SetBaked(data.MaskWidth(), data.MaskHeight(), data.MaskData, data.MaskPartPixels, data.PartColors());
  EXPECT_EQ(loaded.PartBox(1), data.PartBox(1));
}

// Two ears of one part are two pieces, each with its own box, the larger first; texels that touch
// only at a corner are apart.
TEST_F(ColoringDataTest, APartInSeparatePiecesHasABoxForEach) {
  // The eight texels form groups of three near the origin, four around (6, 2), and a lone one at
  // (3, 1). The pieces come back in the order 4, 3, 1.
  data.AddMaskPart(Mask(8, 4, {{0, 0}, {1, 0}, {0, 1}, {5, 2}, {6, 2}, {6, 3}, {7, 3}, {3, 1}}));
  data.AddPartColor(Color(1, 1, 1));
  ASSERT_TRUE(data.ExtractData());
  const std::vector<Engine::RectInt> pieces = data.PartPieces(1, 4);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], (Engine::RectInt{5, 2, 3, 2}));
  EXPECT_EQ(pieces[1], (Engine::RectInt{0, 0, 2, 2}));
  EXPECT_EQ(pieces[2], (Engine::RectInt{3, 1, 1, 1}));
  EXPECT_EQ(data.PartPieces(1, 2).size(), 2u) << "no more than asked for";
  EXPECT_TRUE(data.PartPieces(2, 4).empty());
}

TEST_F(ColoringDataTest, OnlyAlphaDecidesMembership) {
  auto mask = std::make_shared<Texture>(3, 1);
  mask->SetPixel(0, 0, {0, 0, 0, 1});        // black, nearly clear: owned
  mask->SetPixel(1, 0, {255, 255, 255, 0});  // white, clear: not owned
  data.AddMaskPart(mask);
  data.AddPartColor(Color(1, 1, 1));
  ASSERT_TRUE(data.ExtractData());
  EXPECT_EQ(data.MaskData, (std::vector<uint8_t>{1, 0, 0}));
  EXPECT_EQ(data.MaskPartPixels, (std::vector<int32_t>{1}));
}

TEST_F(ColoringDataTest, MaskIsIndexedFromTheTexturesBottomRow) {
  data.AddMaskPart(Mask(3, 2, {{2, 1}}));
  data.AddPartColor(Color(1, 1, 1));
  ASSERT_TRUE(data.ExtractData());
  // Row 0 is the bottom one, so (2, 1) in a mask three wide lands at index 5, the last of six.
  EXPECT_EQ(data.MaskData[2 + 1 * 3], 1);
  EXPECT_EQ(data.MaskWidth(), 3);
  EXPECT_EQ(data.MaskHeight(), 2);
}

TEST_F(ColoringDataTest, EqualPartColorsShareOneUniqueColor) {
  // The masks are identical, so the first part owns every texel, yet the other three still get
  // their colours.
  for (int i = 0; i < 4; ++i) data.AddMaskPart(Full(2, 2));
  data.AddPartColor(Color(1, 0, 0, 1));
  data.AddPartColor(Color(0, 0, 1, 1));
  data.AddPartColor(Color(1, 0, 0, 1));
  // 0.999 × 255 = 254.7, which rounds to 255, so colours are compared after conversion to bytes.
  data.AddPartColor(Color(0.999f, 0, 0, 1));  // the same byte as 1.0
  ASSERT_TRUE(data.ExtractData());
  EXPECT_EQ(data.GetUniqueColors(), (std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 255, 255}}));
  // Unique colours are listed in order of first use: red is 0 and blue is 1.
  EXPECT_EQ(data.GetPartsUniqueColorIndecies(), (std::vector<int32_t>{0, 1, 0, 0}));
  // The index counts from 0 here, unlike the part numbers in the mask and in PartBox, so 1 means
  // the second part.
  EXPECT_EQ(data.GetPartColor(1), Color(0, 0, 1, 1));
  EXPECT_EQ(data.GetPartColor(3), Color(1, 0, 0, 1));
}

TEST_F(ColoringDataTest, ColorsRoundHalvesToEvenAndClamp) {
  // Channels whose product with 255 is exactly a half, so that the tie rule alone decides.
  const float down = 126.5f / 255.0f;  // 126.5 -> 126
  const float up = 127.5f / 255.0f;    // 127.5 -> 128
  // These assertions guard the premise: if float rounding moved either product off the exact half,
  // the checks below would say nothing about ties.
  ASSERT_EQ(down * 255.0f, 126.5f);
  ASSERT_EQ(up * 255.0f, 127.5f);
  data.AddMaskPart(Full(1, 1));
  // The last two channels lie outside 0 to 1 and must clamp to 255 and 0.
  data.AddPartColor(Color(down, up, 1.7f, -0.3f));
  ASSERT_TRUE(data.ExtractData());
  EXPECT_EQ(data.GetUniqueColors().front(), Color32(126, 128, 255, 0));
}

TEST_F(ColoringDataTest, ExtractionDropsTheTexturesAndLogsTheTexelCount) {
  data.SetFullTexture(Full(8, 4));
  data.AddMaskPart(Mask(8, 4, {{0, 0}}));
  data.AddPartColor(Color(1, 1, 1));
  ASSERT_TRUE(data.ExtractData());
  EXPECT_TRUE(data.MaskParts().empty());
  EXPECT_EQ(data.FullTexture(), nullptr);
  EXPECT_EQ(data.PartColors().size(), 1u);
  // The count covers the whole mask, 8 × 4 = 32, and not just the single owned texel.
  EXPECT_TRUE(Logged(LogLevel::Message,
                     "Data successfully extraded. (32 pixels). And cleared the \"Mask Parts\" list."));
}

TEST_F(ColoringDataTest, ReExtractingNeedsTheMasksAgain) {
  data.AddMaskPart(Mask(2, 1, {{0, 0}}));
  data.AddPartColor(Color(1, 1, 1));
  ASSERT_TRUE(data.ExtractData());
  // The first extraction emptied the mask list, so this one is refused and the old mask stays. The
  // colour was kept, which is why adding one mask is enough for the next attempt.
  EXPECT_FALSE(data.ExtractData());
  EXPECT_EQ(data.MaskData, (std::vector<uint8_t>{1, 0}));
  data.AddMaskPart(Mask(2, 1, {{1, 0}}));
  ASSERT_TRUE(data.ExtractData());
  EXPECT_EQ(data.MaskData, (std::vector<uint8_t>{0, 1}));
}

// One kind of bad input: the masks to add, how many colours go with them, and the text the error
// must contain.
struct Refusal {
  const char* what;
  std::vector<std::shared_ptr<Texture>> masks;
  int colors;
  const char* named;
};

TEST_F(ColoringDataTest, BadAuthoringIsRefusedAndChangesNothing) {
  // The mask stores owners as bytes with 0 for none, which leaves the numbers 1 to 255; 256 parts
  // is the first count that cannot fit. That row repeats one shared texture.
  const std::vector<Refusal> cases = {
      {"no mask", {}, 0, "there is no mask part"},
      {"sizes differ", {Full(4, 4), Full(4, 2)}, 2, "mask part 2 is 4×2 but mask part 1 is 4×4"},
      {"a mask is none", {Full(4, 4), nullptr}, 2, "mask part 2 is none"},
      {"fewer colours", {Full(4, 4), Full(4, 4)}, 1, "1 part colours for 2 mask parts"},
      {"more colours", {Full(4, 4)}, 3, "3 part colours for 1 mask parts"},
      {"too many parts", std::vector<std::shared_ptr<Texture>>(256, Full(1, 1)), 256, "256 mask parts"},
  };
  for (const Refusal& refusal : cases) {
    SCOPED_TRACE(refusal.what);
    ColoringData asset;
    // A good bake comes first, so there is earlier data that the refused extraction could wrongly
    // overwrite.
    asset.AddMaskPart(Mask(2, 1, {{1, 0}}));
    asset.AddPartColor(Color(0, 1, 0));
    ASSERT_TRUE(asset.ExtractData());
    for (const auto& mask : refusal.masks) asset.AddMaskPart(mask);
    // The colour from the good bake is still there and would upset the intended number of colours.
    asset.ClearPartColors();
    for (int i = 0; i < refusal.colors; ++i) asset.AddPartColor(Color(1, 0, 0));
    asset.SetFullTexture(Full(2, 1));
    const std::vector<Color> colorsBefore = asset.PartColors();

    EXPECT_FALSE(asset.ExtractData());
    EXPECT_TRUE(ErrorMentions(refusal.named));
    EXPECT_EQ(asset.MaskData, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(asset.MaskPartPixels, (std::vector<int32_t>{1}));
    EXPECT_EQ(asset.GetUniqueColors(), (std::vector<Color32>{{0, 255, 0, 255}}));
    // After a refusal the masks stay in the list, whereas a success would have dropped them.
    EXPECT_EQ(asset.MaskParts().size(), refusal.masks.size());
    EXPECT_NE(asset.FullTexture(), nullptr);
    EXPECT_EQ(asset.PartColors(), colorsBefore);
  }
}

TEST_F(ColoringDataTest, ClearDataKeepsTheAuthoringInputs) {
  data.AddMaskPart(Full(2, 2));
  data.AddPartColor(Color(1, 0, 0));
  ASSERT_TRUE(data.ExtractData());
  // The extraction has dropped its mask, so one is added again to have an input that clearing
  // could wrongly remove.
  data.AddMaskPart(Full(2, 2));
  data.SetFullTexture(Full(2, 2));
  data.ClearData();
  EXPECT_TRUE(data.MaskData.empty());
  EXPECT_TRUE(data.MaskPartPixels.empty());
  EXPECT_TRUE(data.GetUniqueColors().empty());
  EXPECT_TRUE(data.GetPartsUniqueColorIndecies().empty());
  // One mask and one colour are still there, so the zero shows that only baked parts are counted.
  EXPECT_EQ(data.PartsCount(), 0);
  EXPECT_EQ(data.MaskParts().size(), 1u);
  EXPECT_EQ(data.PartColors().size(), 1u);
  EXPECT_NE(data.FullTexture(), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Message, "Data successfully cleared."));
}

TEST_F(ColoringDataTest, PartColorOutOfRangeIsWhiteWithAnError) {
  data.AddMaskPart(Full(1, 1));
  data.AddPartColor(Color(1, 0, 0));
  ASSERT_TRUE(data.ExtractData());
  // With one part the sole valid index is 0, so both 1 and -1 fall back to white.
  EXPECT_EQ(data.GetPartColor(1), Engine::kWhite);
  EXPECT_EQ(data.GetPartColor(-1), Engine::kWhite);
  EXPECT_TRUE(ErrorMentions("no part 1"));
}

}  // namespace
