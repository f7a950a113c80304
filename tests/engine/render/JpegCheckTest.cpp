/*
 * Checks that damaged Huffman tables are found before the image decoder gets to read them. A small
 * JPEG is encoded in memory and then has single bytes overwritten, so the damage is known exactly.
 * JpegTablesProblem returns an empty string for a good file and otherwise the reason.
 */
#include "engine/render/JpegCheck.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

std::vector<uint8_t> SmallJpeg() {
  std::vector<uint8_t> rgb(16 * 16 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> bytes;
  stbi_write_jpg_to_func(
      [](void* out, void* data, int size) {
        // The encoder may hand over its output in several pieces, so each is appended.
        auto* b = static_cast<std::vector<uint8_t>*>(out);
        b->insert(b->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &bytes, 16, 16, 3, rgb.data(), 90);
  return bytes;
}

// The offset of the first segment with this marker.
size_t Find(const std::vector<uint8_t>& bytes, uint8_t marker) {
  // Starts after the two bytes that open a JPEG, and returns the size when the marker is not
  // found.
  for (size_t i = 2; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == marker) return i;
  }
  return bytes.size();
}

TEST(JpegCheckTest, AWholeJpegPassesAndDecodes) {
  const std::vector<uint8_t> jpeg = SmallJpeg();
  EXPECT_EQ(JpegTablesProblem(jpeg), "");
  std::string error;
  const auto texture = Texture::DecodeImage(jpeg, error);
  ASSERT_TRUE(texture) << error;
  EXPECT_EQ(texture->width(), 16);
}

TEST(JpegCheckTest, TablesTheDecoderWouldOverrunOrNeverSetAreRefusedBeforeDecoding) {
  std::vector<uint8_t> tooMany = SmallJpeg();
  const size_t dht = Find(tooMany, 0xC4);
  ASSERT_LT(dht, tooMany.size());
  // The marker, the length and the table's id take 2 + 2 + 1 bytes; then come sixteen counts, one
  // per code length. A table has room for 256 symbols.
  for (int i = 0; i < 16; ++i) tooMany[dht + 5 + i] = 40;  // 640 codes in one table
  EXPECT_EQ(JpegTablesProblem(tooMany), "a damaged Huffman table");

  std::vector<uint8_t> undefined = SmallJpeg();
  size_t at = Find(undefined, 0xC4);
  while (at < undefined.size()) {  // each table renamed to another kind, so none the scan uses exists
    undefined[at + 1] = 0xFE;      // a comment segment: same length, skipped by the decoder
    // The renamed segment no longer matches, so the search moves on to the next table and the loop
    // ends.
    at = Find(undefined, 0xC4);
  }
  EXPECT_EQ(JpegTablesProblem(undefined), "a scan that uses a Huffman table the file does not define");
  std::string error;
  EXPECT_FALSE(Texture::DecodeImage(undefined, error));
  EXPECT_NE(error.find("damaged JPEG"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine
