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

}  // namespace
}  // namespace Engine
