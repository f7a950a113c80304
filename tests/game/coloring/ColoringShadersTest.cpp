/*
 * Renders the outline and one-pass sticker shaders onto a wall in a test window and checks the
 * pixels of the resulting frames. The fixture encodes part numbers in a texture's red channel, the
 * materials carry one strength per part, and Column turns a band back into the screen column to
 * sample. The last test draws the same four layers twice, first stacked and then composed into one
 * material, and expects both frames to look alike.
 */
#include "game/coloring/ColoringShaders.h"

#include <gtest/gtest.h>

#include "engine/render/ShaderLibrary.h"
#include "game/coloring/StickerColoring.h"
#include "tests/support/WindowFixture.h"

namespace {

using namespace Engine;

// The view shows texels 23 to 41 of a 64-texel-wide wall texture: four bands of lines across it, of
// the silhouette (part 0) and of parts 1, 2 and 3, with ink everywhere.
constexpr int kBandStart[] = {23, 28, 32, 36, 42};

class StickerOutlineTest : public Testing::WindowFixture {
 protected:
  void SetUp() override {
    // Registration comes first, so the colouring shaders are already registered when the window
    // fixture starts up.
    ColoringShaders::Register();
    WindowFixture::SetUp();
  }

  static std::shared_ptr<Texture> Lines() {
    auto texture = std::make_shared<Texture>(64, 64, false);
    for (int x = 0; x < 64; ++x) {
      uint8_t part = 0;
      // The last band that starts at or left of x wins: x = 30 passes 23 and 28 and ends as part
      // 1. Columns left of 23 keep part 0 and those from 42 on keep part 3, so the view's edges
      // border on the same part.
      for (int band = 0; band < 4; ++band) {
        if (x >= kBandStart[band]) part = static_cast<uint8_t>(band);
      }
      for (int y = 0; y < 64; ++y) texture->SetPixel(x, y, Color32(part, 0, 0, 255));
    }
    return texture;
  }

  // The screen column at the middle of band `band`.
  static int Column(int band) {
    // Band 1 has its middle at texel 30, 7 of the 18 visible texels from the left, so it is
    // sampled at 0.39 of the frame's width, well away from its neighbours.
    const float texel = 0.5f * static_cast<float>(kBandStart[band] + kBandStart[band + 1]);
    return static_cast<int>((texel - 23.0f) / 18.0f * static_cast<float>(kSize));
  }
};

TEST_F(StickerOutlineTest, EachPartsLinesDrawAtItsOwnStrengthAndTheSilhouetteAlways) {
  auto outline = std::make_shared<Material>(ColoringShaders::kOutline, BlendMode::Transparent);
  outline->SetMainTexture(Lines());
  outline->SetColor(Color(1, 1, 1));
  outline->SetFloat(StickerColoring::OutlinePowerProperty(1), 1.0f);
  outline->SetFloat(StickerColoring::OutlinePowerProperty(2), 0.25f);
  outline->SetFloat(StickerColoring::OutlinePowerProperty(3), 0.0f);
  Wall({outline});
  const auto shot = Frame();
  // Strength scales the white line over black: 0.25 x 255 is 63.75, read as 64, and 0 leaves
  // black. Part 0 has no strength set and must still show in full.
  ExpectPixel(*shot, Column(0), 100, {255, 255, 255}, 3);
  ExpectPixel(*shot, Column(1), 100, {255, 255, 255}, 3);
  ExpectPixel(*shot, Column(2), 100, {64, 64, 64}, 3);
  ExpectPixel(*shot, Column(3), 100, {0, 0, 0}, 3);
}

TEST_F(StickerOutlineTest, ChangingOnePartsStrengthChangesOnlyThatPart) {
  auto outline = std::make_shared<Material>(ColoringShaders::kOutline, BlendMode::Transparent);
  outline->SetMainTexture(Lines());
  outline->SetColor(Color(0, 1, 0));
  for (int part = 1; part <= 3; ++part) outline->SetFloat(StickerColoring::OutlinePowerProperty(part), 0.5f);
  Wall({outline});
  ExpectPixel(*Frame(), Column(2), 100, {0, 128, 0}, 3);
  // The wall still holds this material, so the new strength must reach the next frame without a
  // rebuilt wall.
  outline->SetFloat(StickerColoring::OutlinePowerProperty(2), 1.0f);
  const auto shot = Frame();
  ExpectPixel(*shot, Column(1), 100, {0, 128, 0}, 3);
  ExpectPixel(*shot, Column(2), 100, {0, 255, 0}, 3);
  ExpectPixel(*shot, Column(3), 100, {0, 128, 0}, 3);
}

// Texels that change in colour and in alpha across the texture, each layer differently.
std::shared_ptr<Texture> Ramp(int seed) {
  auto texture = std::make_shared<Texture>(64, 64, false);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const auto wave = [&](int k) {
        return static_cast<uint8_t>((x * (3 + k) + y * (5 + seed) + 40 * seed) % 256);
      };
      // The outline's red is its part number: parts 0 to 3 in bands.
      const uint8_t red = seed == 3 ? static_cast<uint8_t>(x / 16) : wave(0);
      texture->SetPixel(x, y, Color32(red, wave(1), wave(2), wave(seed + 3)));
    }
  }
  // Point filtering keeps the red part numbers whole; blending across a band's edge would give
  // values between two parts.
  texture->filter = FilterMode::Point;
  return texture;
}

TEST_F(StickerOutlineTest, OnePassShowsWhatTheFourLayersBlendedOneOverAnotherShow) {
  const auto layer = [](const char* shader, int seed, Color color) {
    auto material = std::make_shared<Material>(shader, BlendMode::Transparent);
    material->SetMainTexture(Ramp(seed));
    material->SetColor(color);
    return material;
  };
  const std::vector<std::shared_ptr<Material>> layers = {
      layer("Lit", 0, Color(1, 0.9f, 0.8f, 0.9f)), layer("Unlit", 1, Color(0.3f, 0.6f, 1, 0.7f)),
      layer("Unlit", 2, Color(1, 1, 1, 1)), layer(ColoringShaders::kOutline, 3, Color(0.2f, 0.2f, 0.25f, 1))};
  layers[3]->SetFloat(StickerColoring::OutlinePowerProperty(1), 0.25f);
  layers[3]->SetFloat(StickerColoring::OutlinePowerProperty(2), 1.0f);
  layers[3]->SetFloat(StickerColoring::OutlinePowerProperty(3), 0.0f);
  Wall({Flat(Color(0.1f, 0.5f, 0.2f))}, 2);  // what shows through
  MeshRenderer* sticker = Wall(layers);
  const auto layered = Frame();
  auto onePass = std::make_shared<Material>(ColoringShaders::kSticker, BlendMode::Transparent);
  StickerColoring::ComposeLayers(layers, *onePass);
  sticker->SetSharedMaterial(onePass);
  const auto single = Frame();
  ASSERT_TRUE(layered && single);
  ExpectSameColours(*layered, *single, 10, 3);
}

}  // namespace
