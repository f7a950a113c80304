#include "game/stickerimport/ImportedStickers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/stickerimport/StickerImportJob.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
  <g id="part-a" data-order="1" data-color="#FFA94D" fill="#FFA94D"><circle cx="400" cy="512" r="200"/></g>
  <g id="part-b" data-order="2" data-color="#4DABF7" fill="#4DABF7"><circle cx="700" cy="512" r="150"/></g></svg>)";

class ImportedStickersTest : public ::testing::Test {
 protected:
  ImportedStickersTest() { folder.Write("two.svg", kDrawing); }
  StickerLayers Layers() const {
    std::string error;
    return StickerLayers::Bake(*SvgDrawing::FromText("two", kDrawing, error), 256);
  }
  std::optional<std::string> RunJob(const std::filesystem::path& file, Engine::KeyValueStore& store,
                                    std::string& error) {
    ImportedStickers stickers(folder.path(), store);
    StickerImportJob job(file, stickers);
    while (!job.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(job.Progress(), 1.0f);
    return job.Finish(error);
  }
  Engine::Testing::TempFolder folder{"imported"};
};

TEST_F(ImportedStickersTest, AnAddedStickerIsListedComesBackAfterARestartAndIsDeletedWhole) {
  std::string error;
  {
    Engine::KeyValueStore store(folder.path() / "save.db");
    ImportedStickers stickers(folder.path(), store);
    ASSERT_EQ(stickers.Add(Layers(), error), "MySticker1") << error;
    ASSERT_EQ(stickers.Add(Layers(), error), "MySticker2") << error;
    store.Flush();
  }
  Engine::KeyValueStore store(folder.path() / "save.db");
  ImportedStickers stickers(folder.path(), store);
  EXPECT_EQ(stickers.Names(), (std::vector<std::string>{"MySticker1", "MySticker2"}));
  const auto root = stickers.ContentFolder();
  for (const char* file : {"Stickers/MySticker1.template.json", "Stickers_Lowpoly/MySticker1.template.json",
                           "StickerTextures/MySticker1/Coloring.coloring", "StickerIcons/MySticker1.png",
                           "StickerIcons/MySticker1_Lines.texels"}) {
    EXPECT_TRUE(std::filesystem::exists(root / file)) << file;
  }
  ASSERT_TRUE(stickers.Remove("MySticker1", error)) << error;
  EXPECT_EQ(stickers.Names(), (std::vector<std::string>{"MySticker2"}));
  EXPECT_EQ(store.GetString(ImportedStickers::kSaveKey), "2");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    EXPECT_EQ(entry.path().string().find("MySticker1"), std::string::npos) << entry.path();
  }
  EXPECT_FALSE(stickers.Remove("Cat", error));
  EXPECT_NE(error.find("only stickers of My stickers"), std::string::npos);
}

TEST_F(ImportedStickersTest, AListedStickerWhoseFilesAreGoneIsLeftOut) {
  Engine::KeyValueStore store(folder.path() / "save.db");
  store.SetString(ImportedStickers::kSaveKey, "3,x,-1");
  EXPECT_TRUE(ImportedStickers(folder.path(), store).Names().empty());
}

TEST_F(ImportedStickersTest, AJobImportsOnItsThreadAndListsOnFinish) {
  Engine::KeyValueStore store(folder.path() / "save.db");
  std::string error;
  EXPECT_EQ(RunJob(folder.path() / "two.svg", store, error), "MySticker1") << error;
  EXPECT_EQ(ImportedStickers(folder.path(), store).Names(), (std::vector<std::string>{"MySticker1"}));
}

TEST_F(ImportedStickersTest, ABadPictureWritesNothing) {
  Engine::KeyValueStore store(folder.path() / "save.db");
  folder.Write("notes.png", "not a picture");
  std::string error;
  EXPECT_FALSE(RunJob(folder.path() / "notes.png", store, error));
  EXPECT_NE(error.find("not a picture"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ImportedStickers::kFolder));
  EXPECT_FALSE(store.HasKey(ImportedStickers::kSaveKey));
}

}  // namespace
