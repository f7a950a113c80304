/*
 * Runs CheckContent on the build's own content, on a few broken files, and on a copy of the
 * build's content that is damaged in one way at a time. The check returns a count and logs its
 * errors, so the tests compare the two and search the log for the expected words. ColoringDataFile
 * is registered on each database before it is checked, and the damaged copy is made afresh after
 * each case so that damage never adds up.
 */
#include "app/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/coloring/ColoringDataFile.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

class ContentCheckTest : public ContentFixture {
 protected:
  // Scenes and templates name their components by type, so the game's types must be registered
  // before a check; otherwise real components would be as unknown as the made-up "Lava" below.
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
  // The three files written above give one error each, and the missing main scene is the fourth.
  EXPECT_EQ(CheckContent(assets()), 4) << ::testing::PrintToString(LogLines(LogLevel::Error));
  EXPECT_TRUE(ErrorMentions("Lava"));
  EXPECT_TRUE(ErrorMentions("Ghost"));
  EXPECT_TRUE(ErrorMentions("Scenes/Main")) << "a folder without the main scene cannot be played";
}

// A copy of the build's content with one sticker, which passes the check; each case breaks it in a way
// that would stop play and must be found, and the count must be every distinct error the check logged.
class BrokenContentCheckTest : public ContentCheckTest {
 protected:
  // The folder member is already built when this body runs, so Reset can fill it.
  BrokenContentCheckTest() { Reset(); }
  // A fresh copy, its scene playing the one sticker (the other stickers' icons stay: the level
  // selection's slots show them).
  void Reset() {
    const std::filesystem::path baked = STICKER_ROOM_CONTENT_DIR;
    // This removes the folder itself too, which is why it is created again before anything is
    // copied.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    // The sticker folders are left out here because only the cat's part of them is copied below.
    const std::set<std::string> oneSticker = {"Stickers", "Stickers_Lowpoly", "StickerTextures",
                                              "CMakeFiles"};
    for (const auto& entry : std::filesystem::directory_iterator(baked)) {
      if (!entry.is_directory() || oneSticker.count(entry.path().filename().string())) continue;
      std::filesystem::copy(entry.path(), folder.path() / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(folder.path() / "StickerTextures");
    // Copying a directory creates only its last level, so StickerTextures has to exist by now.
    // Without the recursive option, only the files directly in Cat are copied.
    std::filesystem::copy(baked / "StickerTextures/Cat", folder.path() / "StickerTextures/Cat");
    for (const char* file : {"Stickers/Cat.template.json", "Stickers_Lowpoly/Cat.template.json"}) {
      std::filesystem::create_directories((folder.path() / file).parent_path());
      std::filesystem::copy_file(baked / file, folder.path() / file);
    }
    std::string text = Read(kScene);
    // Cuts the list from the cat up to its closing bracket, so "Cat", "Teacup", "Dog"] would
    // become "Cat"]. It relies on the scene naming these two side by side; if it does not, replace
    // throws std::out_of_range.
    const size_t first = text.find("\"Cat\", \"Teacup\"");
    Write(kScene, text.replace(first, text.find(']', first) - first, "\"Cat\""));
  }
  std::string Read(const std::string& file) const {
    // Binary mode keeps the line ends as they are, which matters to a Replace whose search text
    // spans two lines.
    std::ifstream in(folder.path() / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((folder.path() / file).parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a check reads it.
    std::ofstream(folder.path() / file, std::ios::binary) << text;
  }
  // Changes the first match only. A failed ASSERT leaves just this function, so the case goes on
  // with the file unchanged.
  void Replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = Read(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    Write(file, text.replace(at, from.size(), to));
  }
  // The check of the copy, with the distinct errors it logged.
  int Check(std::set<std::string>& errors) {
    // The log keeps the lines of earlier checks, so the errors of this one are those after this
    // position.
    const size_t before = LogLines(LogLevel::Error).size();
    AssetDatabase copy(folder.path());
    ColoringDataFile::Register(copy);
    AssetDatabase* previous = &AssetDatabase::Current();
    // The copy is the current database only during the check. The previous one must be put back
    // before this function returns, since the copy is destroyed then.
    AssetDatabase::SetCurrent(&copy);
    const int count = CheckContent(copy);
    AssetDatabase::SetCurrent(previous);
    const auto lines = LogLines(LogLevel::Error);
    errors = std::set<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    return count;
  }

  static constexpr const char* kScene = "Scenes/Main.scene.json";
  TempFolder folder{"check"};
};

// The baseline for the cases below: if the undamaged copy had errors, theirs would prove nothing.
TEST_F(BrokenContentCheckTest, TheCopyWithOneStickerPasses) {
  std::set<std::string> errors;
  EXPECT_EQ(Check(errors), 0) << ::testing::PrintToString(errors);
}

TEST_F(BrokenContentCheckTest, EverythingThatWouldStopPlayIsFoundAndCounted) {
  struct Case {
    const char* name;
    // Called in the loop, not while the list is built, so each case damages a fresh copy.
    std::function<void()> breakIt;
    const char* error;  // a part of one of the errors
  };
  const std::string scene = kScene;
  // The search texts must match the scene file to the space. The index in an error follows from
  // the edit: adding "Ghost" after "Cat" makes it stickersOrder[1], while replacing "Cat" puts the
  // bad name at [0]. The number 1e300 is valid JSON and fits a double, but a float ends near
  // 3.4e38.
  const std::vector<Case> cases = {
      {"an empty sticker order",
       [&] { Replace(scene, "\"stickersOrder\": [\n            \"Cat\"", "\"stickersOrder\": ["); },
       "GameManager.stickersOrder is empty"},
      {"a dangling sticker", [&] { Replace(scene, "\"Cat\"", "\"Cat\", \"Ghost\""); },
       "stickersOrder[1] 'Ghost' has no template at Stickers/Ghost"},
      {"a sticker outside the folder", [&] { Replace(scene, "\"Cat\"", "\"../Scenes/Main\""); },
       "stickersOrder[0] '../Scenes/Main' is not a safe asset name"},
      {"a missing object", [&] { Replace(scene, "{\"type\": \"UiScreens\"},", ""); },
       "the game needs the UiScreens of the object 'ScreensCanvas/Screens'"},
      {"no main scene", [this] { std::filesystem::remove(folder.path() / "Scenes/Main.scene.json"); },
       "no main scene"},
      {"a float past its range",
       [&] { Replace(scene, "\"cycleDuration\": 1.2", "\"cycleDuration\": 1e300"); },
       "cycleDuration: the number is out of this field's range"},
      {"a material with bad fields",
       [this] {
         Write("Materials/Bad.material.json", R"({"shader": 5, "blend": "Sideways", "_Glow": true})");
       },
       "Bad.material.json"},
      {"a material of a sticker with a bad field",
       [this] { Replace("StickerTextures/Cat/StickerMaterial.material.json", "{", "{\"_Broken\": false, "); },
       "StickerMaterial.material.json: ._Broken"},
      {"a corrupt sprite", [this] { Write("Sprites/Dot.png", "not a picture"); }, "Dot.png"},
      {"a skin icon that names no picture",
       [&] { Replace(scene, "\"Sprites/SkinIcons/Pen_0\",", "\"Sprites/SkinIcons/Pen_Ghost\","); },
       "CustomizationScreen.penUnlockedSprites[0] 'Sprites/SkinIcons/Pen_Ghost' names no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.breakIt();
    std::set<std::string> errors;
    const int count = Check(errors);
    EXPECT_GE(count, 1);
    // One kind of damage may cause several errors, so the exact count is checked against the log:
    // a line logged twice counts once.
    EXPECT_EQ(count, static_cast<int>(errors.size())) << ::testing::PrintToString(errors);
    bool named = false;
    // One matching error is enough; the others may be consequences of the same damage.
    for (const std::string& error : errors) named = named || error.find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(errors);
    Reset();
  }
}

}  // namespace
}  // namespace Engine::Testing
