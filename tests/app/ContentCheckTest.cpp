#include "app/ContentCheck.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/coloring/ColoringDataFile.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

class ContentCheckTest : public ContentFixture {
 protected:
  ContentCheckTest() { RegisterGameTypes(); }
};

// The baked stickers, their templates and the main scene.
TEST_F(ContentCheckTest, TheBuildsContentPasses) {
  AssetDatabase baked(STICKER_ROOM_CONTENT_DIR);
  ColoringDataFile::Register(baked);
  EXPECT_EQ(CheckContent(baked), 0) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

TEST_F(ContentCheckTest, EveryBrokenFileIsCounted) {
  ColoringDataFile::Register(assets());
  WriteFile("Props/Lamp.template.json",
            R"({"objects": [{"name": "Lamp", "components": [{"type": "Lava"}]}]})");
  WriteFile("Scenes/Room.scene.json", "{not json");
  WriteFile("Stickers/Ghost.template.json", R"({"objects": [{"name": "Ghost"}]})");
  EXPECT_EQ(CheckContent(assets()), 3);
  EXPECT_TRUE(ErrorMentions("Lava"));
  EXPECT_TRUE(ErrorMentions("Ghost"));
}

}  // namespace
}  // namespace Engine::Testing
