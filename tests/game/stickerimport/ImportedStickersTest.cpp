/*
 * Takes drawings through import, storage, listing and removal, and checks both the files on disk
 * and the list in the key-value store. The first fixture works with a store file and no scene,
 * adding baked layers directly or through a threaded job. Opening the store file again stands for
 * a restart of the game. The second fixture adds a scene and its own asset database, to show that
 * an imported sticker loads and instantiates from the player folder.
 */
#include "game/stickerimport/ImportedStickers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/coloring/ColoringDataCheck.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/coloring/ColoringTypes.h"
#include "game/coloring/StickerColoring.h"
#include "game/flow/FlowTypes.h"
#include "game/peeling/PeelingTypes.h"
#include "game/stickerimport/StickerImport.h"
#include "game/stickerimport/StickerImportJob.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

// Two parts with explicit order and colour. The circles overlap: the first spans x 200 to 600 and
// the second 550 to 850.
const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
  <g id="part-a" data-order="1" data-color="#FFA94D" fill="#FFA94D"><circle cx="400" cy="512" r="200"/></g>
  <g id="part-b" data-order="2" data-color="#4DABF7" fill="#4DABF7"><circle cx="700" cy="512" r="150"/></g></svg>)";

class ImportedStickersTest : public ::testing::Test {
 protected:
  // The same text goes to disk for the job tests, while Layers bakes it from memory.
  ImportedStickersTest() { folder.Write("two.svg", kDrawing); }
  StickerLayers Layers() const {
    std::string error;
    // The parsed drawing is dereferenced at once, so kDrawing has to stay a drawing that FromText
    // accepts.
    return StickerLayers::Bake(*SvgDrawing::FromText("two", kDrawing, error), 256);
  }
  // Runs one import to its end, polling until the worker is done and only then calling Finish on
  // the test's thread. Progress is expected to be 1 for a failed import as well, since the bad
  // picture comes through here too. The stickers object is declared before the job that refers to
  // it, so it is destroyed after it.
  std::optional<std::string> RunJob(const std::filesystem::path& file, Engine::KeyValueStore& store,
                                    std::string& error) {
    ImportedStickers stickers(folder.path(), store);
    StickerImportJob job(file, stickers);
    while (!job.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(job.Progress(), 1.0f);
    return job.Finish(error);
  }
  Engine::Testing::TempFolder folder{"imported"};
  // Records from the fixture's construction on, so a check for no warnings covers the whole test
  // up to that point.
  Engine::Testing::LogRecorder log;
};

TEST_F(ImportedStickersTest, AnAddedStickerIsListedComesBackAfterARestartAndIsDeletedWhole) {
  std::string error;
  {
    // This scope ends the first store's life before the same file is opened again below; only what
    // reached the disk can come back.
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
  // The files expected for one sticker, spread over several folders; removal has to clear them
  // from each.
  for (const char* file : {"Stickers/MySticker1.template.json", "Stickers_Lowpoly/MySticker1.template.json",
                           "StickerTextures/MySticker1/Coloring.coloring", "StickerIcons/MySticker1.png",
                           "StickerIcons/MySticker1_Lines.texels"}) {
    EXPECT_TRUE(std::filesystem::exists(root / file)) << file;
  }
  ASSERT_TRUE(stickers.Remove("MySticker1", error)) << error;
  EXPECT_EQ(stickers.Names(), (std::vector<std::string>{"MySticker2"}));
  // The saved list holds bare numbers without the name's prefix: with stickers 1 and 2 added and
  // the first removed, "2" remains.
  EXPECT_EQ(store.GetString(ImportedStickers::kSaveKey), "2");
  // Searches the whole path, so a leftover folder named after the sticker fails as well as a
  // leftover file. The second sticker's files stay and don't match.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    EXPECT_EQ(entry.path().string().find("MySticker1"), std::string::npos) << entry.path();
  }
  // A name that isn't an imported sticker is refused with a reason.
  EXPECT_FALSE(stickers.Remove("Cat", error));
  EXPECT_NE(error.find("only stickers of My stickers"), std::string::npos);
  ASSERT_TRUE(stickers.Remove("MySticker2", error)) << error;
  EXPECT_TRUE(stickers.Names().empty());
  EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty()) << "an emptied list is no damage";
  // With the list empty, numbering starts from 1 again.
  EXPECT_EQ(stickers.NextName(), "MySticker1");
}

TEST_F(ImportedStickersTest, AListedStickerWhoseFilesAreGoneIsLeftOut) {
  Engine::KeyValueStore store(folder.path() / "save.db");
  // A number without files, a word and a negative number: each entry must be dropped from the
  // names.
  store.SetString(ImportedStickers::kSaveKey, "3,x,-1");
  EXPECT_TRUE(ImportedStickers(folder.path(), store).Names().empty());
}

TEST_F(ImportedStickersTest, AJobImportsOnItsThreadAndListsOnFinish) {
  Engine::KeyValueStore store(folder.path() / "save.db");
  std::string error;
  EXPECT_EQ(RunJob(folder.path() / "two.svg", store, error), "MySticker1") << error;
  // A new object over the same store sees the name, so the listing doesn't live only in the object
  // the job used.
  EXPECT_EQ(ImportedStickers(folder.path(), store).Names(), (std::vector<std::string>{"MySticker1"}));
}

TEST_F(ImportedStickersTest, ABadPictureWritesNothing) {
  Engine::KeyValueStore store(folder.path() / "save.db");
  // The extension promises a picture but the content is plain text, so the import has to fail on
  // the bytes.
  folder.Write("notes.png", "not a picture");
  std::string error;
  EXPECT_FALSE(RunJob(folder.path() / "notes.png", store, error));
  EXPECT_NE(error.find("not a picture"), std::string::npos) << error;
  // Not even the stickers' folder or the save key may appear, so a failed import leaves no trace
  // for a later start to read.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ImportedStickers::kFolder));
  EXPECT_FALSE(store.HasKey(ImportedStickers::kSaveKey));
}

// An imported sticker is found through the asset database's player folder and plays as a built-in one:
// its model carries the colouring, whose data holds against its textures.
class ImportedStickerAssetsTest : public Engine::Testing::EngineFixture {
 protected:
  ImportedStickerAssetsTest() : assets(folder.path() / "content") {
    KeloUtilities::RegisterUtilitiesTypes(Engine::TypeRegistry::Global());  // the peeling's float ranges
    RegisterFlowTypes(Engine::TypeRegistry::Global());
    RegisterPeelingTypes(Engine::TypeRegistry::Global());
    RegisterColoringTypes(Engine::TypeRegistry::Global());
    ColoringDataFile::Register(assets);
    previous = &Engine::AssetDatabase::Current();
    Engine::AssetDatabase::SetCurrent(&assets);
  }
  // The body runs before the members are destroyed: the scene's objects go first, while their
  // database still exists, and the former database is current again before this one dies.
  ~ImportedStickerAssetsTest() override {
    scene().Clear();
    Engine::AssetDatabase::SetCurrent(previous);
  }
  // Must stay declared above assets, whose constructor reads this folder's path.
  Engine::Testing::TempFolder folder{"imported-assets"};
  Engine::AssetDatabase assets;
  Engine::AssetDatabase* previous = nullptr;
};

TEST_F(ImportedStickerAssetsTest, AnImportedPictureLoadsAndPassesTheColouringCheck) {
  // Plain outlined shapes with no part ids or order, unlike kDrawing. With their strokes the
  // square ends at x 48.5 and the circle starts at 52.5, so they stay apart and give two parts.
  const char* const svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
    <rect x="3" y="3" width="44" height="44" fill="#fff" stroke="#000" stroke-width="3"/>
    <circle cx="75" cy="25" r="21" fill="#fff" stroke="#000" stroke-width="3"/></svg>)";
  const StickerImport::Result result =
      StickerImport::FromBytes("two.svg", {svg, svg + std::strlen(svg)}, {}, 256);
  ASSERT_TRUE(result.layers) << result.error;
  ImportedStickers stickers(folder.path(), store());
  std::string error;
  ASSERT_EQ(stickers.Add(*result.layers, error), "MySticker1") << error;
  // Proves that the sticker isn't found by the database's own folder, so the load below succeeds
  // through the player folder alone.
  EXPECT_FALSE(assets.Exists<Engine::Template>("Stickers/MySticker1"));
  assets.SetPlayerFolder(stickers.ContentFolder());
  const auto model = assets.Load<Engine::Template>("Stickers/MySticker1");
  ASSERT_TRUE(model);
  Engine::GameObject* copy = model->Instantiate(scene());
  ASSERT_NE(copy, nullptr);
  Step();
  const auto* coloring = copy->GetComponent<StickerColoring>();
  ASSERT_TRUE(coloring && coloring->GetColoringData());
  EXPECT_EQ(coloring->PartsCount(), 2);
  const auto artwork = copy->GetComponent<Engine::MeshRenderer>()->materials()[0]->mainTexture();
  // Read straight from disk, whereas the artwork comes from the instantiated model's material; the
  // check compares the colouring data with both.
  const auto fill =
      Engine::Texture::LoadPng(stickers.ContentFolder() / "StickerTextures/MySticker1/Fill.png");
  EXPECT_TRUE(
      ColoringDataCheck::Problems("MySticker1", *coloring->GetColoringData(), artwork.get(), fill.get())
          .empty());
  // Catches errors that were only logged while loading, instantiating or stepping the sticker.
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty())
      << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
}

}  // namespace
