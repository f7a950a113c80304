#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

TEST(ColorTest, HexTextsParseOrFallBack) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  const Case cases[] = {
      {"#FF7B6B", {255, 123, 107, 255}},
      {"FFD43B", {255, 212, 59, 255}},
      {"#34343A80", {52, 52, 58, 128}},
      {"#12345", {1, 2, 3, 4}},   // wrong length
      {"#GG0000", {1, 2, 3, 4}},  // not hex
      {"", {1, 2, 3, 4}},
  };
  const Color fallback(Color32(1, 2, 3, 4));
  for (const Case& c : cases) {
    EXPECT_EQ(Color32(Color::FromHex(c.text, fallback)), c.expected) << c.text;
  }
}

TEST(ColorTest, BytesRoundAndClamp) {
  EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.2f, 1)), Color32(128, 255, 0, 255));
  EXPECT_EQ(Color32(Color(Color32(7, 200, 33, 90))), Color32(7, 200, 33, 90));
}

// Known points of the sRGB curve: middle grey 0.5 is about 0.214 of the light of white, and the dark
// end is the straight segment; the round trip keeps every byte.
TEST(ColorTest, LinearLightAndBackFollowTheSrgbCurve) {
  struct Case {
    float encoded, linear;
  };
  for (const Case& c : {Case{0, 0}, Case{0.02f, 0.02f / 12.92f}, Case{0.5f, 0.21404f}, Case{1, 1}}) {
    EXPECT_NEAR(Color(c.encoded, c.encoded, c.encoded).linear().g, c.linear, 1e-4f) << c.encoded;
    EXPECT_NEAR(Color(c.linear, c.linear, c.linear).gamma().g, c.encoded, 1e-4f) << c.encoded;
  }
  EXPECT_EQ(Color(0.3f, 0.6f, 0.9f, 0.25f).linear().a, 0.25f) << "alpha is not light";
  for (int byte = 0; byte < 256; ++byte) {
    const Color32 value(static_cast<uint8_t>(byte), 0, 0, 255);
    EXPECT_EQ(Color32(Color(value).linear().gamma()), value) << byte;
  }
}

}  // namespace
}  // namespace Engine
