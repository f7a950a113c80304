// Pictures given to images through the asset database only while asked for: hidden until they
// arrive, shown at once when needed now, and handed back so that the database drops the texture.
#include "kit/utilities/loading/OnDemandSprites.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/KeptTexture.h"

namespace {

using Engine::vec2;

// A test starts with two picture files on disk, two plain white images without a picture, and
// nothing requested yet.
class OnDemandSpritesTest : public Engine::Testing::ContentFixture {
 protected:
  // The files must exist before a test asks for them. Their path below the content folder, without
  // the extension, is the name used in requests, such as Icons/Cat.
  OnDemandSpritesTest() {
    for (const char* name : {"Cat", "Dog"}) {
      Engine::Texture picture(16, 16);
      picture.Fill({200, 100, 50, 255});
      std::filesystem::create_directories(contentFolder() / "Icons");
      picture.SavePng(contentFolder() / "Icons" / (std::string(name) + ".png"));
    }
    Engine::Scene::ConstructionScope scope(scene());
    Engine::GameObject& canvas = *scene().CreateObject("Canvas");
    image =
        Engine::UiFactory::CreateImage(canvas.transform(), "Icon", {vec2(0.5f), vec2(100)}, Engine::kWhite);
    other =
        Engine::UiFactory::CreateImage(canvas.transform(), "Other", {vec2(0.5f), vec2(100)}, Engine::kWhite);
    Step();
  }

  // Whether the database still keeps the texture loaded (a load asked for now would find it there).
  bool Cached(const std::string& name) { return Engine::Testing::TextureKept(assets(), name); }

  // Gives an empty name for an image without a sprite, so that a comparison fails instead of
  // following a null pointer.
  std::string SpriteName(const Engine::Image* target) const {
    return target->sprite ? target->sprite->name : "";
  }

  KeloUtilities::OnDemandSprites sprites;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Image> other;
};

TEST_F(OnDemandSpritesTest, ARequestedPictureStaysHiddenUntilItArrivesOnALaterFrame) {
  sprites.Request(image, "Icons/Cat");
  EXPECT_FALSE(image->enabled()) << "no blank rectangle while it loads";
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_EQ(sprites.pending(), 1);
  // The frame limit turns a load that never arrives into a failed check instead of an endless
  // loop.
  for (int frame = 0; frame < 20 && sprites.pending() > 0; ++frame) Step();
  EXPECT_EQ(sprites.pending(), 0);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(SpriteName(image.get()), "Icons/Cat");
  EXPECT_TRUE(sprites.Shows(image.get(), "Icons/Cat"));
  EXPECT_FALSE(sprites.Shows(image.get(), "Icons/Dog"));
}

TEST_F(OnDemandSpritesTest, LoadNowShowsAtOnceAndTakesOverALoadOnItsWay) {
  sprites.Request(image, "Icons/Dog");
  sprites.Request(other, "Icons/Cat");
  // This replaces the Dog request of the same image, so the pending count falls from 2 to 1. The
  // 20 frames below give the Dog load time to arrive late.
  sprites.LoadNow(image, "Icons/Cat");
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(SpriteName(image.get()), "Icons/Cat");
  EXPECT_EQ(sprites.pending(), 1) << "the other image still waits";
  for (int frame = 0; frame < 20; ++frame) Step();
  EXPECT_EQ(SpriteName(image.get()), "Icons/Cat") << "the load it replaced arrives and changes nothing";
  EXPECT_EQ(SpriteName(other.get()), "Icons/Cat");
  // One picture was loaded at once and the other over later frames, yet both must end in the same
  // texture object.
  EXPECT_EQ(image->sprite->texture, other->sprite->texture) << "one shared texture";
  EXPECT_FALSE(Cached("Icons/Dog")) << "the picture nobody wanted any more is dropped";
}

// However far a load had gone, a released picture is hidden and its texture goes at the frame's end.
TEST_F(OnDemandSpritesTest, AReleasedPictureIsHiddenAndItsTextureDropped) {
  struct Case {
    const char* title;
    int framesBeforeRelease;  // -1: loaded at once
  };
  // The same image goes through the three cases. A round ends with no sprite, nothing pending and
  // no cached texture, which is what the next one needs to start from.
  for (const Case& c : {Case{"shown", -1}, Case{"just asked for", 0}, Case{"part way", 1}}) {
    SCOPED_TRACE(c.title);
    if (c.framesBeforeRelease < 0) {
      sprites.LoadNow(image, "Icons/Cat");
    } else {
      sprites.Request(image, "Icons/Cat");
      // With 0, no frame runs between the request and the release.
      for (int frame = 0; frame < c.framesBeforeRelease; ++frame) Step();
    }
    sprites.Release(image);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(sprites.pending(), 0);
    for (int frame = 0; frame < 20; ++frame) Step();
    EXPECT_FALSE(image->enabled()) << "a late arrival does not bring it back";
    EXPECT_FALSE(Cached("Icons/Cat"));
  }
}

TEST_F(OnDemandSpritesTest, ReleasingAnImageNeverGivenAPictureHidesItsPlainColour) {
  // There is no picture to hand back here, yet the image is still switched off.
  sprites.Release(other);
  EXPECT_FALSE(other->enabled());
}

TEST_F(OnDemandSpritesTest, AMissingTextureStaysHiddenAndIsReportedOnce) {
  sprites.Request(image, "Icons/Missing");
  for (int frame = 0; frame < 5; ++frame) Step();
  // Both ways of asking again meet a name already found missing; neither may log another error or
  // leave the image waiting.
  sprites.Request(image, "Icons/Missing");
  sprites.LoadNow(image, "Icons/Missing");
  for (int frame = 0; frame < 5; ++frame) Step();
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(sprites.pending(), 0);
  // Counting the lines that name the picture keeps unrelated errors out of the result.
  int errors = 0;
  for (const std::string& line : LogLines(Engine::LogLevel::Error))
    errors += line.find("Icons/Missing") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

}  // namespace
