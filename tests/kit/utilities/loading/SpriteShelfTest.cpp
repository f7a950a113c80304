// A screen's named pictures: read once when first asked for, shared while kept, and let go together.
#include "kit/utilities/loading/SpriteShelf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/KeptTexture.h"

namespace {

class SpriteShelfTest : public Engine::Testing::ContentFixture {
 protected:
  // Width and height differ, so that a swapped size would be noticed.
  SpriteShelfTest() {
    std::filesystem::create_directories(contentFolder() / "Icons");
    Engine::Texture(8, 4).SavePng(contentFolder() / "Icons" / "Pen.png");
  }
  // Whether the database still keeps the texture (a load now would not read its file).
  bool Cached(const std::string& name) { return Engine::Testing::TextureKept(assets(), name); }
  // Counts the error lines that contain the given text; the comparison adds 1 or 0.
  int ErrorsNaming(const std::string& part) const {
    int errors = 0;
    for (const std::string& line : LogLines(Engine::LogLevel::Error))
      errors += line.find(part) != std::string::npos;
    return errors;
  }

  KeloUtilities::SpriteShelf shelf;
};

TEST_F(SpriteShelfTest, APictureIsReadOnceAtItsFirstUseAndSharedAfter) {
  const auto first = shelf.Get("Icons/Pen");
  ASSERT_TRUE(first && first->texture);
  EXPECT_EQ(first->name, "Icons/Pen");
  EXPECT_EQ(first->size(), Engine::vec2(8, 4));
  EXPECT_EQ(shelf.Get("Icons/Pen"), first);
  // Just the name at the index is looked up: Icons/Other has no file here, and the shelf still
  // holds one picture.
  EXPECT_EQ(shelf.At({"Icons/Other", "Icons/Pen"}, 1), first);
  EXPECT_EQ(shelf.size(), 1u);
}

TEST_F(SpriteShelfTest, NoNameOrAMissingPictureIsNoneAndReportedOnce) {
  // An empty name or an index outside the list means no picture and logs nothing, unlike a name
  // whose file is missing.
  EXPECT_EQ(shelf.Get(""), nullptr);
  EXPECT_EQ(shelf.At({"Icons/Pen"}, 1), nullptr) << "an index past the names";
  EXPECT_EQ(shelf.At({"Icons/Pen"}, -1), nullptr);
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
  EXPECT_EQ(shelf.Get("Icons/Missing"), nullptr);
  // The failure is remembered, so asking again logs nothing new.
  EXPECT_EQ(shelf.Get("Icons/Missing"), nullptr);
  EXPECT_EQ(ErrorsNaming("Icons/Missing"), 1);
}

TEST_F(SpriteShelfTest, ClearingLetsTheDatabaseDropWhatNothingElseHolds) {
  struct Case {
    const char* title;
    bool heldElsewhere;  // an image still shows the sprite
  };
  for (const Case& c : {Case{"only the shelf holds it", false}, Case{"an image still shows it", true}}) {
    SCOPED_TRACE(c.title);
    auto held = shelf.Get("Icons/Pen");
    // Without this, the local pointer itself would keep the sprite alive.
    if (!c.heldElsewhere) held.reset();
    shelf.Clear();
    EXPECT_EQ(shelf.size(), 0u);
    // By the end of this frame the database has dropped a texture that nothing holds.
    Step();
    EXPECT_EQ(Cached("Icons/Pen"), c.heldElsewhere);
    // Letting go of the picture and unloading it gives a following round an empty cache.
    held.reset();
    assets().UnloadUnusedAssets();
  }
}

}  // namespace
