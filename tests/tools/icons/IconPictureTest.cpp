/*
 * Checks icon making at two levels: IconPicture's functions on small images built in memory, then
 * the finished PNGs in the content folder. The first test lays known texels over black and white
 * and expects Separate to undo it. The second makes a sticker from a plain square and a silhouette
 * from that sticker. The last reads files and their write times, so the content must have been
 * built before it runs.
 */
#include "tools/icons/IconPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Texture.h"
#include "game/customization/SkinNames.h"
#include "tools/models/RoomObjectModels.h"

namespace {

// The two differ only for a fully transparent texel: both backgrounds hide its colour completely,
// so zeros are expected back.
struct SeparateCase {
  Rgba8 model;   // straight colour and alpha of the model's texel
  Rgba8 expect;  // what the separation gives back
};

// A texel as the renderer leaves it over a background of grey level `background`.
Rgba8 Over(Rgba8 model, int background) {
  const float a = model.a / 255.0f;
  // For example, red 100 with alpha 128 gives 50 over black and 177 over white. The gap of 127 is
  // 255 minus the alpha, which is what makes the separation possible.
  const auto mix = [&](uint8_t c) { return static_cast<uint8_t>(std::lround(c * a + background * (1 - a))); };
  return {mix(model.r), mix(model.g), mix(model.b), 255};
}

TEST(IconPictureTest, TheTwoBackgroundsGiveBackTheModelsColourAndItsSoftEdge) {
  const SeparateCase cases[] = {
      {{255, 123, 107, 255}, {255, 123, 107, 255}},  // opaque coral
      {{100, 50, 0, 128}, {100, 50, 0, 128}},        // a half-covered edge texel
      {{10, 20, 30, 0}, {0, 0, 0, 0}},               // the background alone
  };
  RgbaImage black(3, 1), white(3, 1);
  for (int i = 0; i < 3; ++i) {
    black.At(i, 0) = Over(cases[i].model, 0);
    white.At(i, 0) = Over(cases[i].model, 255);
  }
  const RgbaImage model = IconPicture::Separate(black, white);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Rgba8 got = model.At(i, 0), want = cases[i].expect;
    // The tolerances allow for rounding to whole levels in Over, an error that grows when a colour
    // is divided by a small alpha.
    EXPECT_NEAR(got.a, want.a, 2);
    if (want.a == 0) continue;
    EXPECT_NEAR(got.r, want.r, 3);
    EXPECT_NEAR(got.g, want.g, 3);
    EXPECT_NEAR(got.b, want.b, 3);
  }
}

TEST(IconPictureTest, TheStickerHasAWhiteDieCutBorderAndItsSilhouetteLeavesTheShadowOut) {
  RgbaImage model(64, 64);
  // The square fills 22 to 41 both ways, so column 19 lies in the border and row 48 is seven rows
  // past the square's edge.
  for (int y = 22; y < 42; ++y) {
    for (int x = 22; x < 42; ++x) model.At(x, y) = {255, 123, 107, 255};
  }
  const RgbaImage sticker = IconPicture::Sticker(model, 1, 4);
  EXPECT_EQ(sticker.At(32, 32).r, 255);
  EXPECT_EQ(sticker.At(32, 32).g, 123) << "the model itself is untouched";
  const Rgba8 border = sticker.At(19, 32);  // three texels left of the model
  EXPECT_EQ(border.a, 255);
  EXPECT_GT(border.g, 240) << "white";
  EXPECT_EQ(sticker.At(2, 2).a, 0) << "far from the model nothing is drawn";
  const RgbaImage locked = IconPicture::Silhouette(sticker, {173, 181, 189, 255});
  EXPECT_EQ(locked.At(32, 32).r, 173);
  EXPECT_EQ(locked.At(19, 32).a, 255) << "the border is part of the shape";
  EXPECT_EQ(locked.At(32, 48).a, 0) << "the shadow below the border is not";
  EXPECT_GT(sticker.At(32, 48).a, 0);
}

// Every skin the game can show has its icon in the content folder, no older than its model, with the
// model drawn in its middle.
TEST(IconPictureTest, EverySkinHasAnIconPhotographedFromItsCurrentModel) {
  const std::filesystem::path content = STICKER_ROOM_CONTENT_DIR;
  std::vector<std::pair<std::string, std::string>> skins;  // model, icon
  for (const int type : {0, SkinNames::kPremiumPenType}) {
    for (int i = 0; i < SkinNames::kPenSkinsCount; ++i) {
      const std::string name = SkinNames::Pen(i, type);
      skins.emplace_back("PenSkins/" + name, "Sprites/SkinIcons/" + name);
      // The locked picture is checked against the same model as the plain one, so a newer model
      // makes both stale.
      skins.emplace_back("PenSkins/" + name, "Sprites/SkinIcons/" + name + "_Locked");
    }
  }
  // Starts at 1 because pet 0 stands for no pet: its model has no children to photograph.
  for (int i = 1; i < SkinNames::kPetsCount; ++i)
    skins.emplace_back("Pets/" + SkinNames::Pet(i), "Sprites/SkinIcons/" + SkinNames::Pet(i));
  for (const auto& object : RoomObjectModels::Objects()) {
    for (int k = 0; k < RoomObjectModels::kSkinsPerObject; ++k) {
      const std::string name = RoomObjectModels::SkinName(object, k);
      skins.emplace_back(RoomObjectModels::Folder(object) + "/" + name,
                         std::string(RoomObjectModels::kIconFolder) + "/" + name);
    }
  }
  for (const auto& [model, icon] : skins) {
    SCOPED_TRACE(icon);
    const std::filesystem::path png = content / (icon + ".png"),
                                source = content / (model + ".template.json");
    ASSERT_TRUE(std::filesystem::exists(png));
    // Equal times pass; a model written after its icon fails here until the icon is made again.
    EXPECT_GE(std::filesystem::last_write_time(png), std::filesystem::last_write_time(source));
    const auto texture = Engine::Texture::LoadPng(png, false);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 256);
    // Samples 96 to 156 in steps of 4 both ways, 16 by 16 or 256 points. At least 61 of them, just
    // under a quarter, must be nearly opaque, which leaves room for slim or hollow models.
    int covered = 0;
    for (int y = 96; y < 160; y += 4) {
      for (int x = 96; x < 160; x += 4) covered += texture->GetPixel(x, y).a > 200;
    }
    EXPECT_GT(covered, 60) << "the model fills the icon's middle";
  }
}

}  // namespace
