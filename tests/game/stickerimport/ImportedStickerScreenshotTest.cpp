// A player's line drawing imported and part-way coloured, as the GPU draws it: the first part filled,
// the left half of the second painted, the third still blank. The picture is kept for a look at
// $TMPDIR/imported-sticker-coloring.png.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/coloring/ColoringShaders.h"
#include "game/coloring/ColoringTypes.h"
#include "game/coloring/StickerColoring.h"
#include "game/flow/FlowTypes.h"
#include "game/peeling/PeelingTypes.h"
#include "game/stickerimport/ImportedStickers.h"
#include "game/stickerimport/StickerImport.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowFixture.h"

namespace {

// The source picture is smaller than the bake on purpose of neither check below: kBaked must equal
// the size given to FromFile, because the painting loop uses it as the row length of the owners
// array.
constexpr int kPicture = 256;
constexpr int kBaked = 512;

// A house: a square body split into a wall and a door, under a triangular roof.
RgbaImage House() {
  RgbaImage picture(kPicture, kPicture);
  for (Rgba8& t : picture.Texels()) t = {255, 255, 255, 255};
  // Stamps a 5 by 5 dark square around the point. Clamping keeps a stamp near the border inside
  // the picture, where it would otherwise index outside the texels.
  auto ink = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        picture.At(std::clamp(x + dx, 0, kPicture - 1), std::clamp(y + dy, 0, kPicture - 1)) = {25, 25, 30,
                                                                                                255};
  };
  // One loop draws all four sides of the body. The sides begin at y 120, so for i from 40 to 119
  // the max keeps stamping the upper corners again instead of running up into the roof.
  for (int i = 40; i <= 216; ++i)
    ink(i, 120), ink(i, 216), ink(40, std::max(i, 120)), ink(216, std::max(i, 120));
  // Both slopes climb one pixel per step and meet at i = 88, at (128, 32), which closes the roof.
  // A gap in any outline would let two areas run together and change the part count the test
  // asserts.
  for (int i = 0; i <= 88; ++i) ink(40 + i, 120 - i), ink(216 - i, 120 - i);
  for (int y = 150; y <= 216; ++y) ink(110, y), ink(146, y);
  for (int x = 110; x <= 146; ++x) ink(x, 150);
  return picture;
}

// Swaps in an asset database rooted in a temporary folder for the length of the test and puts the
// former one back afterwards.
class ImportedStickerScreenshotTest : public Engine::Testing::WindowFixture {
 protected:
  void SetUp() override {
    ColoringShaders::Register();
    WindowFixture::SetUp();
    // A skip inside the base SetUp only returns from that function, so it has to be asked for
    // here. Leaving early keeps assets null, which TearDown relies on.
    if (IsSkipped()) return;
    KeloUtilities::RegisterUtilitiesTypes(Engine::TypeRegistry::Global());  // the peeling's float ranges
    RegisterFlowTypes(Engine::TypeRegistry::Global());
    RegisterPeelingTypes(Engine::TypeRegistry::Global());
    RegisterColoringTypes(Engine::TypeRegistry::Global());
    assets = std::make_unique<Engine::AssetDatabase>(folder.path() / "content");
    ColoringDataFile::Register(*assets);
    previous = &Engine::AssetDatabase::Current();
    Engine::AssetDatabase::SetCurrent(assets.get());
  }
  void TearDown() override {
    // Null after a skipped SetUp, when there is nothing to restore. Otherwise the scene is emptied
    // while this database is still the current one, and the former one returns before the member
    // is destroyed.
    if (assets) {
      scene().Clear();
      Engine::AssetDatabase::SetCurrent(previous);
    }
    WindowFixture::TearDown();
  }
  Engine::Testing::TempFolder folder{"imported-shot"};
  std::unique_ptr<Engine::AssetDatabase> assets;
  Engine::AssetDatabase* previous = nullptr;
};

TEST_F(ImportedStickerScreenshotTest, AnImportedDrawingIsColouredPartByPart) {
  const RgbaImage house = House();
  ASSERT_TRUE(house.WritePng(folder.path() / "house.png"));
  const StickerImport::Result result = StickerImport::FromFile(folder.path() / "house.png", {}, kBaked);
  ASSERT_TRUE(result.layers) << result.error;
  // Roof, wall and door; the white around the house is no part. The steps below count on this
  // number, since they fill part 1, paint part 2 and leave part 3.
  ASSERT_EQ(result.layers->masks.size(), 3u);
  ImportedStickers stickers(folder.path(), runtime_->store());
  std::string error;
  const std::optional<std::string> name = stickers.Add(*result.layers, error);
  ASSERT_TRUE(name) << error;
  // The player folder is what lets the Load below find the new sticker by its name.
  assets->SetPlayerFolder(stickers.ContentFolder());

  scene().CreateObject("Light")->AddComponent<Engine::Light>();
  Engine::GameObject* sticker = assets->Load<Engine::Template>("Stickers/" + *name)->Instantiate(scene());
  ASSERT_NE(sticker, nullptr);
  // The pixel checks at the end depend on this position and quarter turn; changing either moves
  // the wall and the door away from the sampled points.
  sticker->transform().localPosition = Engine::vec3(0, 0, 1.1f);
  sticker->transform().SetLocalEulerAngles(Engine::vec3(-90, 0, 0));
  runtime_->Step(1.0f / 60);
  auto* coloring = sticker->GetComponent<StickerColoring>();
  ASSERT_TRUE(coloring && coloring->GetColoringData());
  coloring->InitializeColoring(coloring->blankMat, coloring->fillMat,
                               std::make_shared<Engine::Material>("Unlit", Engine::BlendMode::Transparent));
  // Filling the first part comes before moving on, so that the stamps below go to the second part.
  coloring->FillCurrentPart();
  ASSERT_TRUE(coloring->ActivateNextPart());
  // The second part's left half, stamp by stamp.
  const std::vector<uint8_t>& owners = result.layers->owners;
  // Stamps every sixth texel of the left half, skipping those the second part doesn't own. Owners
  // rows run from the top while v runs from the bottom, hence the flip: x 120, y 300 gives u 120.5
  // / 512 = 0.235 and v 1 - 300.5 / 512 = 0.413.
  for (int y = 0; y < kBaked; y += 6) {
    for (int x = 0; x < kBaked / 2; x += 6) {
      if (owners[x + y * kBaked] != 2) continue;
      coloring->Draw(Engine::vec2((x + 0.5f) / kBaked, 1.0f - (y + 0.5f) / kBaked), 5);
    }
  }
  const auto shot = Frame();
  const char* tmp = std::getenv("TMPDIR");
  shot->SavePng(std::filesystem::path(tmp ? tmp : "/tmp") / "imported-sticker-coloring.png");
  // The roof is symmetrical about the picture's middle, so painting its left side should give
  // about a half. The wide range leaves room for the stamps' edges.
  EXPECT_GT(coloring->CurrentPartFillAmount(), 0.3f);
  EXPECT_LT(coloring->CurrentPartFillAmount(), 0.7f);
  // The filled wall in its palette colour (coral) left of the door; the door still blank.
  ExpectPixel(*shot, 70, 70, {0xFF, 0x7B, 0x6B}, 40);
  // A sum above 600 means the channels average over 200. Coral gives 255 + 123 + 107 = 485, so a
  // door filled by mistake fails here.
  const Engine::Color32 door = shot->GetPixel(100, 62);
  EXPECT_GT(door.r + door.g + door.b, 3 * 200) << int(door.r) << "," << int(door.g) << "," << int(door.b);
  EXPECT_EQ(coloring->CurrentPartNumber(), 2);
}

}  // namespace
