/*
 * Bakes one small drawing of two parts, writes it as a set of sticker files and checks them on
 * disk. One test loads them through the game's loaders and compares parts, colours and mask
 * position, one follows the asset names in the written templates to existing files, and one makes
 * the write fail. The fixture gives each test a folder of its own.
 */
#include "game/stickerimport/StickerWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/coloring/ColoringDataCheck.h"
#include "game/coloring/ColoringDataFile.h"
#include "nlohmann/json.hpp"
#include "tests/support/EngineFixture.h"

namespace {

// A body with an eye near its top, so that a flipped mask would not line up with the textures.
const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
  <g stroke="#343A40" stroke-width="9">
    <g id="part-body" data-order="1" data-color="#FFA94D" fill="#FFA94D"><circle cx="512" cy="560" r="330"/></g>
    <g id="part-eye" data-order="2" data-color="#4DABF7" fill="#4DABF7"><circle cx="512" cy="330" r="70"/></g>
  </g>
</svg>)";

class StickerWriterTest : public Engine::Testing::EngineFixture {
 protected:
  // One folder per test, as CTest runs the tests of this file side by side.
  StickerWriterTest()
      : folder(std::filesystem::temp_directory_path() /
               ("sticker-writer-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // An earlier run that was killed may have left its files here, and they would let checks for
    // written files pass.
    std::filesystem::remove_all(folder);
  }
  ~StickerWriterTest() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(StickerWriterTest, WrittenStickerPassesTheContentCheckAsTheGameLoadsIt) {
  std::string error;
  const auto drawing = SvgDrawing::FromText("Blob", kDrawing, error);
  ASSERT_TRUE(drawing) << error;
  ASSERT_TRUE(StickerWriter(folder).Write("Blob", StickerLayers::Bake(*drawing, 256), error)) << error;

  const auto data = ColoringDataFile::Load(folder / "StickerTextures/Blob/Coloring.coloring");
  ASSERT_NE(data, nullptr);
  const auto artwork = Engine::Texture::LoadPng(folder / "StickerTextures/Blob/Artwork.png");
  const auto fill = Engine::Texture::LoadPng(folder / "StickerTextures/Blob/Fill.png");
  EXPECT_TRUE(ColoringDataCheck::Problems("Blob", *data, artwork.get(), fill.get()).empty());
  EXPECT_EQ(data->PartsCount(), 2);
  // Part indexes in this call start at 0, so 1 is the eye, second by data-order.
  EXPECT_EQ(data->GetPartColor(1), Engine::Color(Engine::Color32(0x4D, 0xAB, 0xF7, 255)));
  // The eye is near the drawing's top, which is the texture's last rows (v near 1).
  EXPECT_EQ(data->MaskData[128 + (256 - 1 - 330 / 4) * 256], 2);
  for (const char* icon : {"StickerIcons/Blob.png", "StickerIcons/Blob_Lines.png"}) {
    EXPECT_EQ(Engine::Texture::LoadPng(folder / icon)->width(), StickerLayers::kIconSize);
  }
  EXPECT_EQ(Engine::Texture::LoadPng(folder / "StickerTextures/Blob/WallArtwork.png")->width(),
            StickerLayers::kWallArtworkSize);
}

// Every string of a content file that names one of the sticker's baked assets.
void CollectNames(const nlohmann::ordered_json& value, std::vector<std::string>& names) {
  // The prefix test leaves out other strings. Iterating over an object gives its values, so member
  // names are not collected.
  if (value.is_string() && value.get<std::string>().rfind("StickerTextures/", 0) == 0) names.push_back(value);
  if (!value.is_structured()) return;
  for (const auto& item : value) CollectNames(item, names);
}

TEST_F(StickerWriterTest, EveryAssetTheTemplatesNameIsWritten) {
  std::string error;
  const auto drawing = SvgDrawing::FromText("Blob", kDrawing, error);
  ASSERT_TRUE(drawing);
  ASSERT_TRUE(StickerWriter(folder).Write("Blob", StickerLayers::Bake(*drawing, 256), error)) << error;
  std::vector<std::string> names;
  for (const char* file : {"Stickers/Blob.template.json", "Stickers_Lowpoly/Blob.template.json",
                           "StickerTextures/Blob/OutlineMaterial.material.json"}) {
    std::ifstream in(folder / file);
    ASSERT_TRUE(in) << file;
    CollectNames(nlohmann::ordered_json::parse(in), names);
  }
  // Without a lower bound, templates that named nothing would pass the loop below.
  EXPECT_GE(names.size(), 5u);
  for (const std::string& name : names) {
    bool written = false;
    // Names carry no extension, so a name counts as written when a file of one of the three kinds
    // exists.
    for (const char* extension : {".png", ".material.json", ".coloring"}) {
      written = written || std::filesystem::exists(folder / (name + extension));
    }
    EXPECT_TRUE(written) << name;
  }
}

TEST_F(StickerWriterTest, AnUnwritableFolderIsReported) {
  std::string error;
  const auto drawing = SvgDrawing::FromText("Blob", kDrawing, error);
  ASSERT_TRUE(drawing);
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(folder / "StickerTextures");
  {
    std::ofstream blocker(folder / "StickerTextures" / "Blob");  // a file where the folder should be
  }
  EXPECT_FALSE(StickerWriter(folder).Write("Blob", StickerLayers::Bake(*drawing, 256), error));
  EXPECT_NE(error.find("Artwork.png"), std::string::npos) << error;
}

}  // namespace
