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
    ColoringShaders::Register();
    WindowFixture::SetUp();
  }

  static std::shared_ptr<Texture> Lines() {
    auto texture = std::make_shared<Texture>(64, 64, false);
    for (int x = 0; x < 64; ++x) {
      uint8_t part = 0;
      for (int band = 0; band < 4; ++band) {
        if (x >= kBandStart[band]) part = static_cast<uint8_t>(band);
      }
      for (int y = 0; y < 64; ++y) texture->SetPixel(x, y, Color32(part, 0, 0, 255));
    }
    return texture;
  }

  // The screen column at the middle of band `band`.
  static int Column(int band) {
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
  outline->SetFloat(StickerColoring::OutlinePowerProperty(2), 1.0f);
  const auto shot = Frame();
  ExpectPixel(*shot, Column(1), 100, {0, 128, 0}, 3);
  ExpectPixel(*shot, Column(2), 100, {0, 255, 0}, 3);
  ExpectPixel(*shot, Column(3), 100, {0, 128, 0}, 3);
}

}  // namespace
