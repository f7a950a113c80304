/*
 * Checks that ColoringDataCheck::Problems returns an empty list for a well-baked sticker and a
 * telling message for each kind of damage in a table. Sticker builds the good state, a lambda
 * spoils one thing in it, and the messages are searched for the expected text. Missing textures
 * are tried separately.
 */
#include "game/coloring/ColoringDataCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineFixture.h"

namespace {

using Engine::Texture;

// A 4×2 sticker: part 1 owns the left half, part 2 the right half; artwork and fill opaque on both.
struct Sticker {
  Sticker() : artwork(4, 2), fill(4, 2) {
    // Both masks have the full 4×2 size and differ only in which texels are opaque, so each part
    // ends up with 2 × 2 = 4 texels.
    auto left = std::make_shared<Texture>(4, 2), right = std::make_shared<Texture>(4, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) (x < 2 ? left : right)->SetPixel(x, y, {255, 255, 255, 255});
    }
    data.AddMaskPart(left);
    data.AddMaskPart(right);
    data.AddPartColor(Engine::Color(1, 0, 0));
    data.AddPartColor(Engine::Color(0, 1, 0));
    data.ExtractData();
    artwork.Fill({10, 20, 30, 255});
    fill.Fill({255, 255, 255, 255});
  }
  ColoringData data;
  Texture artwork;
  Texture fill;
};

class ColoringDataCheckTest : public Engine::Testing::EngineFixture {};

TEST_F(ColoringDataCheckTest, ABakedStickerPasses) {
  Sticker sticker;
  EXPECT_TRUE(ColoringDataCheck::Problems("Cat", sticker.data, &sticker.artwork, &sticker.fill).empty());
}

TEST_F(ColoringDataCheckTest, EachFaultIsNamedWithTheStickerAndThePart) {
  const struct {
    const char* what;
    std::function<void(Sticker&)> damage;
    const char* named;
  } cases[] = {
      {"no parts", [](Sticker& s) { s.data.ClearData(); }, "Sticker 'Cat': its colouring data has 0 parts"},
      {"artwork of another size", [](Sticker& s) { s.artwork = Texture(8, 4); },
       "Sticker 'Cat': its mask is 4×2 but its artwork is 8×4"},
      {"fill of another size", [](Sticker& s) { s.fill = Texture(4, 4); }, "its fill texture is 4×4"},
      {"an empty part",
       [](Sticker& s) {
         // Gives all eight texels to part 1 and keeps the counts in step with the mask, leaving
         // part 2 with zero.
         s.data.SetBaked(4, 2, std::vector<uint8_t>(8, 1), {8, 0}, s.data.PartColors());
       },
       "Sticker 'Cat': part 2 owns no texel"},
      {"a part without colour",
       [](Sticker& s) {
         s.data.SetBaked(4, 2, s.data.MaskData, s.data.MaskPartPixels, {Engine::Color(1, 0, 0)});
       },
       "Sticker 'Cat': part 2 has no colour"},
      {"a part over clear artwork",
       [](Sticker& s) {
         // Texel (3, 1) lies in the right half, so the message has to name part 2.
         s.artwork.SetPixel(3, 1, {0, 0, 0, 0});
       },
       "Sticker 'Cat': part 2 owns 1 texels where the artwork is clear"},
      {"a part the fill cannot highlight",
       [](Sticker& s) {
         s.fill.SetPixel(0, 0, {255, 255, 255, 0});
       },
       "Sticker 'Cat': part 1 owns 1 texels that the fill texture cannot highlight"},
      {"fill beyond the parts",
       [](Sticker& s) {
         std::vector<uint8_t> mask = s.data.MaskData;
         // Texel 0 belonged to part 1, whose count therefore drops from 4 to 3 below. The fill is
         // still opaque there, which leaves one texel without an owner.
         mask[0] = 0;
         s.data.SetBaked(4, 2, mask, {3, 4}, s.data.PartColors());
       },
       "Sticker 'Cat': 1 texels of the fill texture belong to no part"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sticker for each case keeps one kind of damage from leaking into the next.
    Sticker sticker;
    c.damage(sticker);
    const auto problems = ColoringDataCheck::Problems("Cat", sticker.data, &sticker.artwork, &sticker.fill);
    bool named = false;
    // One kind of damage may cause several messages, so it is enough that one of them contains the
    // text.
    for (const std::string& problem : problems) named = named || problem.find(c.named) != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(problems);
  }
}

TEST_F(ColoringDataCheckTest, MissingTexturesAreProblemsNotCrashes) {
  Sticker sticker;
  const auto problems = ColoringDataCheck::Problems("Cat", sticker.data, nullptr, nullptr);
  // One problem for the artwork and one for the fill.
  EXPECT_EQ(problems.size(), 2u);
}

}  // namespace
