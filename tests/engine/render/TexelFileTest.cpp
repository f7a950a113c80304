/*
 * Encodes a small picture as a texel file and reads it back, then damages the encoded bytes in
 * several ways and expects each to be refused. Reading takes two steps: ReadHeader fills the
 * header, which gives the number of bands and is passed to each DecodeBand call. The header also
 * lets MadeFrom tell whether the source bytes have changed since encoding.
 */
#include "engine/render/TexelFile.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Flat areas, a gradient row and single texels: runs and literal stretches, over three bands of which
// the last is short.
Texture Picture() {
  // Two full bands and 5 rows of a third.
  Texture texture(37, 2 * TexelFile::kBandRows + 5);
  texture.Fill({10, 20, 30, 0});
  // Each texel differs from its neighbours, so the row cannot be stored as one run; the largest
  // value, 36 * 7 = 252, still fits a byte.
  for (int x = 0; x < texture.width(); ++x)
    texture.SetPixel(x, 3, Color32(static_cast<uint8_t>(x * 7), 1, 2, 255));
  texture.SetPixel(0, 0, {255, 255, 255, 255});
  texture.SetPixel(36, texture.height() - 1, {1, 2, 3, 4});
  return texture;
}

const std::vector<uint8_t> kSource = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Stops at the first step that fails, so `problem` comes from that step. The callers give `out`
// the picture's size beforehand.
bool DecodeAll(const std::vector<uint8_t>& bytes, Texture& out, std::string& problem) {
  TexelFile::Header header;
  if (!TexelFile::ReadHeader(bytes, header, problem)) return false;
  for (int band = 0; band < header.bands(); ++band) {
    if (!TexelFile::DecodeBand(bytes, header, band, out, problem)) return false;
  }
  return true;
}

TEST(TexelFileTest, RoundTripsEveryTexelBandByBandAndKnowsItsSource) {
  const Texture picture = Picture();
  const std::vector<uint8_t> bytes = TexelFile::Encode(picture, kSource);
  // The bound is one byte per texel, a quarter of the four bytes each takes raw.
  EXPECT_LT(bytes.size(), picture.pixels().size() * 4 / 4);  // the flat areas are runs
  TexelFile::Header header;
  std::string problem;
  ASSERT_TRUE(TexelFile::ReadHeader(bytes, header, problem)) << problem;
  EXPECT_EQ(header.width, 37);
  EXPECT_EQ(header.bands(), 3);
  Texture decoded(header.width, header.height);
  ASSERT_TRUE(DecodeAll(bytes, decoded, problem)) << problem;
  EXPECT_EQ(decoded.pixels(), picture.pixels());

  EXPECT_TRUE(TexelFile::MadeFrom(header, kSource));
  std::vector<uint8_t> edited = kSource;
  // One bit changes (6 becomes 7) and the length stays, so the contents must count; the byte added
  // below changes the length too.
  edited[9] ^= 1;
  EXPECT_FALSE(TexelFile::MadeFrom(header, edited));
  edited.push_back(0);
  EXPECT_FALSE(TexelFile::MadeFrom(header, edited));
}

struct Damage {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* title;
  // A plain function pointer, so the lambdas given here cannot capture anything.
  void (*apply)(std::vector<uint8_t>& bytes);
};

class DamagedTexelFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTexelFileTest, IsRefusedWithAProblem) {
  std::vector<uint8_t> bytes = TexelFile::Encode(Picture(), kSource);
  GetParam().apply(bytes);
  Texture decoded(37, 2 * TexelFile::kBandRows + 5);
  std::string problem;
  EXPECT_FALSE(DecodeAll(bytes, decoded, problem));
  EXPECT_FALSE(problem.empty());
}

// The offsets are fixed positions in the encoding of Picture(), so a change to the file's layout
// or to that picture's first texels means working them out again.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedTexelFileTest,
    ::testing::Values(Damage{"Empty", [](std::vector<uint8_t>& b) { b.clear(); }},
                      Damage{"WrongMagic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
                      Damage{"NewerVersion", [](std::vector<uint8_t>& b) { b[4] = 2; }},
                      Damage{"HeightWithoutItsBands", [](std::vector<uint8_t>& b) { b[13] = 1; }},
                      Damage{"Truncated", [](std::vector<uint8_t>& b) { b.resize(b.size() - 3); }},
                      Damage{"BandEndPastTheFile", [](std::vector<uint8_t>& b) { b[43] = 0x7f; }},
                      Damage{"RunTooLong",
                             [](std::vector<uint8_t>& b) {
                               // The first band starts with the lone white texel, then a long run.
                               b[52 + 4 + 1] = 0xff;
                               b[52 + 4 + 2] = 0x7f;
                             }},
                      Damage{"BandEndsInsideARecord", [](std::vector<uint8_t>& b) { b[40] -= 1; }}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace Engine
