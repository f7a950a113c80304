#include "kit/utilities/stickerart/PngEncoder.h"

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr int kSize = 64;

// The PNG's colour type, the byte after the header's size and depth.
int ColourType(const std::vector<uint8_t>& png) {
  return png.size() > 25 ? png[25] : -1;
}

struct Case {
  std::string name;
  std::function<Rgba8(int x, int y)> texel;
  int colourType;  // the smallest form that holds every texel exactly
};

class PngEncoderTest : public ::testing::TestWithParam<Case> {};

// Whatever form the encoder picks, a reader asking for RGBA gets every texel back, the colour of fully
// transparent ones included (the bake's straight alpha keeps colour there for filtered edges).
TEST_P(PngEncoderTest, GivesBackEveryTexelInTheSmallestForm) {
  RgbaImage picture(kSize, kSize + 3);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = GetParam().texel(x, y);
  }
  const std::vector<uint8_t> png = PngEncoder::Encode(picture);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(ColourType(png), GetParam().colourType);
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba =
      stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
  ASSERT_NE(rgba, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, picture.Width());
  EXPECT_EQ(height, picture.Height());
  EXPECT_EQ(std::memcmp(rgba, picture.Texels().data(), picture.Texels().size() * 4), 0);
  stbi_image_free(rgba);
}

uint8_t Wave(int x, int y, int k) {
  return static_cast<uint8_t>((x * k + y * (k + 3) + x * y) & 0xff);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PngEncoderTest,
    ::testing::Values(Case{"OpaqueGrey",
                           [](int x, int y) {
                             return Rgba8{Wave(x, y, 1), Wave(x, y, 1), Wave(x, y, 1), 255};
                           },
                           0},
                      Case{"GreyWithAlpha",
                           [](int x, int y) {
                             return Rgba8{Wave(x, y, 5), Wave(x, y, 5), Wave(x, y, 5), Wave(x, y, 2)};
                           },
                           4},
                      Case{"OpaqueColour",
                           [](int x, int y) {
                             return Rgba8{Wave(x, y, 1), Wave(x, y, 2), Wave(x, y, 3), 255};
                           },
                           2},
                      Case{"ColourWithAlpha",
                           [](int x, int y) {
                             return Rgba8{Wave(x, y, 1), Wave(x, y, 2), Wave(x, y, 3), Wave(x, y, 7)};
                           },
                           6},
                      // Few colours scattered at random (so that no filter helps), and transparent texels
                      // that differ only in their hidden colour: one palette index a texel is the smallest.
                      Case{"FewColours",
                           [](int x, int y) {
                             const uint32_t hash = (static_cast<uint32_t>(x) * 73856093u ^
                                                    static_cast<uint32_t>(y) * 19349663u) %
                                                   7;
                             const Rgba8 colours[] = {
                                 {255, 120, 80, 255},  {20, 30, 200, 128}, {0, 0, 0, 0},    {9, 0, 40, 0},
                                 {250, 250, 250, 255}, {52, 58, 64, 255},  {52, 58, 64, 90}};
                             return colours[hash];
                           },
                           3}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
