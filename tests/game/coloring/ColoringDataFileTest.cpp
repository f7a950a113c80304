/*
 * Checks that baked ColoringData survives being encoded, saved and loaded, directly and through
 * the asset database, and that damaged bytes are refused. The fixture bakes a small two-part mask
 * and encodes it once; tests compare decoded values with the baked ones or spoil a copy of the
 * bytes. The damage table depends on the byte layout, so a change of format has to be followed
 * there.
 */
#include "game/coloring/ColoringDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ContentFixture.h"

namespace {

using Engine::Color;
using Engine::Texture;

class ColoringDataFileTest : public Engine::Testing::ContentFixture {
 protected:
  ColoringDataFileTest() {
    auto first = std::make_shared<Texture>(64, 32);
    auto second = std::make_shared<Texture>(64, 32);
    // Part 1 gets 40 texels along row 3 and part 2 a column of 32 at x = 50. They do not overlap,
    // so both keep all their texels.
    for (int x = 0; x < 40; ++x) first->SetPixel(x, 3, {255, 255, 255, 255});
    for (int y = 0; y < 32; ++y) second->SetPixel(50, y, {255, 255, 255, 9});
    baked.AddMaskPart(first);
    baked.AddMaskPart(second);
    baked.AddPartColor(Color(1, 0.5f, 0));
    baked.AddPartColor(Color(0, 0, 1));
    baked.ExtractData();
    bytes = ColoringDataFile::Encode(baked);
  }
  ColoringData baked;
  std::vector<uint8_t> bytes;
};

TEST_F(ColoringDataFileTest, RoundTripKeepsEveryBakedValue) {
  ColoringData loaded;
  ASSERT_TRUE(ColoringDataFile::Decode(bytes, "Stickers/Test", loaded));
  EXPECT_EQ(loaded.MaskData, baked.MaskData);
  EXPECT_EQ(loaded.MaskPartPixels, baked.MaskPartPixels);
  EXPECT_EQ(loaded.PartColors(), baked.PartColors());
  EXPECT_EQ(loaded.GetUniqueColors(), baked.GetUniqueColors());
  EXPECT_EQ(loaded.GetPartsUniqueColorIndecies(), baked.GetPartsUniqueColorIndecies());
  EXPECT_EQ(loaded.MaskWidth(), 64);
  EXPECT_EQ(loaded.MaskHeight(), 32);
  // The mask has 64 × 32 = 2048 texels, but read row by row it falls into just 67 stretches of
  // equal owner.
  EXPECT_LT(bytes.size(), 400u);  // runs, not a byte per texel
}

TEST_F(ColoringDataFileTest, SaveAndLoadThroughAFile) {
  const auto path = std::filesystem::temp_directory_path() / "coloring-data-file-test.coloring";
  ASSERT_TRUE(ColoringDataFile::Save(baked, path));
  const auto loaded = ColoringDataFile::Load(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->MaskData, baked.MaskData);
  std::filesystem::remove(path);
  // With the file gone, loading must give null.
  EXPECT_EQ(ColoringDataFile::Load(path), nullptr);
  // A folder in the file's place opens as a stream and throws on its first read.
  std::filesystem::create_directories(path);
  EXPECT_NO_THROW(EXPECT_EQ(ColoringDataFile::Load(path), nullptr));
  std::filesystem::remove(path);
}

TEST_F(ColoringDataFileTest, TheAssetDatabaseLoadsItByName) {
  // The database has to know this type before the loads below can find it by name without the
  // extension.
  ColoringDataFile::Register(assets());
  std::filesystem::create_directories(contentFolder() / "StickerTextures" / "Test");
  ASSERT_TRUE(
      ColoringDataFile::Save(baked, contentFolder() / "StickerTextures" / "Test" / "Coloring.coloring"));
  const auto loaded = assets().Load<ColoringData>("StickerTextures/Test/Coloring");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "StickerTextures/Test/Coloring");
  EXPECT_EQ(loaded->MaskPartPixels, baked.MaskPartPixels);
  EXPECT_EQ(assets().Names(typeid(ColoringData)), std::vector<std::string>{"StickerTextures/Test/Coloring"});
  // Four bytes are fewer than the header alone needs, so the load gives null and the error
  // mentions the asset.
  WriteFile("StickerTextures/Bad/Coloring.coloring", "SRCD");
  EXPECT_EQ(assets().Load<ColoringData>("StickerTextures/Bad/Coloring"), nullptr);
  EXPECT_TRUE(ErrorMentions("StickerTextures/Bad/Coloring"));
}

TEST_F(ColoringDataFileTest, DamagedFilesAreRefusedWholeWithTheirFault) {
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
    const char* named;
  };
  // 4 + 4 + 12 + 32 = 52 is the offset of the first pixel count. Offsets 4 and 16 in the table are
  // the low bytes of the version and of the part count, the last of the three sizes.
  const size_t countsAt = 4 + 4 + 12 + 2 * 16;  // magic, version, sizes, part colours
  const std::vector<Damage> cases = {
      {"empty", [](auto& b) { b.clear(); }, "not a colouring data file"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "not a colouring data file"},
      {"newer version", [](auto& b) { b[4] = 2; }, "version 2"},
      {"no parts", [](auto& b) { b[16] = 0; }, "part count 0"},
      {"cut short", [](auto& b) { b.resize(b.size() - 1); }, "cut short"},
      {"trailing bytes", [](auto& b) { b.push_back(0); }, "bytes after its end"},
      {"wrong pixel count", [=](auto& b) { b[countsAt] ^= 1; }, "pixel counts do not match"},
      {"owner above the part count", [=](auto& b) { b[countsAt + 8 + 4] = 7; }, "part 7 of 2"},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    std::vector<uint8_t> damaged = bytes;
    damage.apply(damaged);
    // The target starts out filled, so a decoder that wrote part of its result before refusing
    // would be noticed.
    ColoringData target = baked;
    EXPECT_FALSE(ColoringDataFile::Decode(damaged, "Stickers/Test", target));
    EXPECT_EQ(target.MaskData, baked.MaskData);
    bool named = false;
    for (const std::string& line : LogLines(Engine::LogLevel::Error)) {
      // The fault and the asset name must stand in the same line.
      named = named || (line.find(damage.named) != std::string::npos &&
                        line.find("Stickers/Test") != std::string::npos);
    }
    EXPECT_TRUE(named);
  }
}

}  // namespace
