/*
 * Saves small pictures as PNGs in a temporary folder, with or without a baked texel file beside
 * them, and checks what loading them gives back. The fixture's Save writes the files and returns
 * the picture, which then serves as the expected pixels. Steps drives a load by hand where a test
 * looks at its progress; the static Load gives the finished texture in one call. Since a fallback
 * to the PNG can yield the right pixels too, the tests also look at the captured log or at the
 * number of bands decoded.
 */
#include "engine/render/TextureLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

class TextureLoadTest : public EngineFixture {
 protected:
  // A picture of `height` rows, each row its own colour, saved as a PNG (and its texel file if asked).
  Texture Save(int height, uint8_t shade, bool withTexels) {
    Texture picture(16, height);
    for (int y = 0; y < height; ++y) {
      // Green holds the row number, so rows that land at the wrong height show up as a pixel
      // mismatch.
      for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, Color32(shade, static_cast<uint8_t>(y), 7, 255));
    }
    picture.SavePng(png());
    if (withTexels) {
      // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which a function returning
      // a Texture can't do.
      EXPECT_TRUE(TexelFile::SaveBeside(picture, png()));
    }
    return picture;
  }
  std::filesystem::path png() const { return folder_.path() / "Layer.png"; }
  // Steps the load to its end; the number of steps it took.
  static int Steps(TextureLoad& load) {
    // Starts at 1 because the call that returns true is a step too: false, false, true counts as
    // 3.
    int steps = 1;
    while (!load.Step()) ++steps;
    return steps;
  }

  TempFolder folder_{"texture-load"};
};

TEST_F(TextureLoadTest, ABakedTextureLoadsABandPerStepAndMatchesItsPng) {
  const int height = 3 * TexelFile::kBandRows;
  const Texture picture = Save(height, 40, true);
  TextureLoad load(png(), "Layers/Layer");
  // The PNG, the texel file (each smaller than a read slice), then one step per band.
  EXPECT_EQ(Steps(load), 2 + 3);
  EXPECT_EQ(load.bandsDecoded(), 3);
  ASSERT_TRUE(load.texture());
  EXPECT_EQ(load.texture()->name, "Layers/Layer");
  EXPECT_TRUE(load.texture()->mipmaps());
  EXPECT_EQ(load.texture()->pixels(), picture.pixels());
  EXPECT_EQ(load.texture()->dirtyRect(), (RectInt{0, 0, 16, height}));
  EXPECT_TRUE(LogLines(LogLevel::Warning).empty());
}

TEST_F(TextureLoadTest, APngEditedAfterTheBakeWinsOverItsStaleTexelFile) {
  Save(8, 40, true);
  const std::filesystem::path texels = TexelFile::PathBeside(png());
  const std::filesystem::path kept = folder_.path() / "Kept.texels";
  // The first bake is kept aside and moved back after the second save. Whatever saving does to a
  // texel file already there, the load then finds texels of shade 40 beside a PNG of shade 200.
  std::filesystem::copy_file(texels, kept);
  const Texture edited = Save(8, 200, false);
  std::filesystem::rename(kept, texels);
  const std::shared_ptr<Texture> loaded = TextureLoad::Load(png(), "Layer");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels(), edited.pixels());
  EXPECT_TRUE(Mentions(LogLevel::Warning, "made from another version of the PNG"));
  EXPECT_TRUE(Mentions(LogLevel::Warning, "Rebake"));
}

TEST_F(TextureLoadTest, APngAloneOrWithABrokenTexelFileIsDecoded) {
  const Texture picture = Save(8, 90, false);
  EXPECT_EQ(TextureLoad::Load(png(), "Layer")->pixels(), picture.pixels());
  EXPECT_TRUE(LogLines(LogLevel::Warning).empty());
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // load starts.
  std::ofstream(TexelFile::PathBeside(png())) << "not texels";
  TextureLoad load(png(), "Layer");
  Steps(load);
  // No band decoded means that the matching pixels below came from the PNG.
  EXPECT_EQ(load.bandsDecoded(), 0);
  EXPECT_EQ(load.texture()->pixels(), picture.pixels());
  EXPECT_TRUE(Mentions(LogLevel::Warning, "not a texel file"));
}

TEST_F(TextureLoadTest, AMissingPngGivesThePlaceholderAtOnce) {
  TextureLoad load(folder_.path() / "Missing.png", "Missing");
  // Done straight after construction, without a single Step.
  EXPECT_TRUE(load.done());
  EXPECT_EQ(load.texture()->width(), Texture::Placeholder()->width());
  EXPECT_TRUE(Mentions(LogLevel::Error, "Missing.png"));
}

}  // namespace
}  // namespace Engine::Testing
