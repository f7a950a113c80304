/*
 * Checks a texture's pixels in memory and their way to a PNG and back. Writes outside the texture
 * are dropped, while a read of a single pixel outside it takes the nearest edge and a block read
 * gives clear pixels there. Failures don't throw: they leave an error in the log, which the engine
 * fixture captures, and loading still returns a usable placeholder.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

using TextureTest = Testing::EngineFixture;

TEST_F(TextureTest, WritesGrowTheDirtyRectangleOnly) {
  Texture texture(1024, 1024);
  // Empties the rectangle first, so that only the writes below shape it.
  texture.ClearDirty();
  texture.SetPixel(10, 20, Color32(1, 2, 3, 4));
  texture.SetPixel(109, 119, Color32(1, 2, 3, 4));
  // Both corners are included: 109 - 10 + 1 = 100 wide and 119 - 20 + 1 = 100 high.
  EXPECT_EQ(texture.dirtyRect(), (RectInt{10, 20, 100, 100}));
  texture.SetPixel(-1, 5, Color32(9, 9, 9, 9));  // outside: ignored, no growth
  EXPECT_EQ(texture.dirtyRect(), (RectInt{10, 20, 100, 100}));
  texture.ClearDirty();
  texture.MarkDirty({1000, 1000, 100, 100});  // clipped to the texture
  // Only 1024 - 1000 = 24 columns and rows lie inside.
  EXPECT_EQ(texture.dirtyRect(), (RectInt{1000, 1000, 24, 24}));
}

TEST_F(TextureTest, BlocksRoundTripAndClipAtTheEdges) {
  Texture texture(8, 4);
  std::vector<Color32> block;
  // Red holds the index in the block, so a pixel tells which element was written to it.
  for (int i = 0; i < 6; ++i) block.emplace_back(static_cast<uint8_t>(i), 0, 0, 255);
  texture.SetPixels({6, 2, 3, 2}, block);  // one column hangs over the right edge
  EXPECT_EQ(texture.GetPixel(6, 2).r, 0);
  // The block runs row by row, 3 to a row: (7, 3) is its second row and second column, index 1 * 3
  // + 1 = 4.
  EXPECT_EQ(texture.GetPixel(7, 3).r, 4);
  const auto read = texture.GetPixels({6, 2, 3, 2});
  ASSERT_EQ(read.size(), 6u);
  EXPECT_EQ(read[1], block[1]);
  EXPECT_EQ(read[2], Color32());                                 // outside reads as clear
  EXPECT_EQ(texture.GetPixel(100, -3), texture.GetPixel(7, 0));  // reads clamp to the edge
}

TEST_F(TextureTest, ShortBlockIsRefusedWithAnError) {
  Texture texture(4, 4);
  // A 2 by 2 block needs 4 colours and gets 3. The whole write is refused, so even the first pixel
  // stays clear.
  texture.SetPixels({0, 0, 2, 2}, std::vector<Color32>(3, Color32(255, 255, 255)));
  EXPECT_EQ(texture.GetPixel(0, 0), Color32());
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u);
}

TEST_F(TextureTest, PngRoundTripKeepsRowZeroAtTheBottom) {
  const auto path = std::filesystem::temp_directory_path() / "sticker-room-texture-test.png";
  Texture texture(3, 2);
  texture.SetPixel(0, 0, Color32(255, 0, 0));       // bottom-left
  // Full blue at half alpha must come back unchanged, which would fail if colours were scaled by
  // their alpha on the way.
  texture.SetPixel(2, 1, Color32(0, 0, 255, 128));  // top-right
  ASSERT_TRUE(texture.SavePng(path));
  const auto loaded = Texture::LoadPng(path, false);
  std::filesystem::remove(path);
  ASSERT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->GetPixel(0, 0), Color32(255, 0, 0));
  EXPECT_EQ(loaded->GetPixel(2, 1), Color32(0, 0, 255, 128));
  EXPECT_FALSE(loaded->mipmaps());
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(TextureTest, MissingOrBrokenPngGivesThePlaceholderAndNamesThePath) {
  const auto broken = std::filesystem::temp_directory_path() / "sticker-room-broken.png";
  std::ofstream(broken) << "not a png";
  for (const auto& path : {std::filesystem::path("/nonexistent/Wall.png"), broken}) {
    const auto texture = Texture::LoadPng(path);
    EXPECT_EQ(texture->name, "placeholder");
    EXPECT_EQ(texture->GetPixel(0, 0), Color32(255, 0, 255));
    const auto errors = LogLines(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // Looks at the newest error only, as the one for the first path may still be in the log.
    EXPECT_NE(errors.back().find(path.string()), std::string::npos) << errors.back();
  }
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace Engine
