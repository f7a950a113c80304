/*
 * Runs the importer component in a stepped scene and checks what its two events, the store and the
 * data folder show. The work goes on beside the frame loop, but a frame publishes the outcome, so
 * the tests start an import, look at the state before any step, then step until it is done.
 */
#include "game/stickerimport/StickerImporter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">
  <rect x="4" y="4" width="52" height="52" fill="#FFFFFF" stroke="#111" stroke-width="3"/>
  <rect x="64" y="4" width="52" height="52" fill="#FFFFFF" stroke="#111" stroke-width="3"/></svg>)";

class StickerImporterTest : public Engine::Testing::EngineFixture {
 protected:
  StickerImporterTest() {
    importer = scene().CreateObject("Importer")->AddComponent<StickerImporter>();
    importer->dataFolder = folder.path();
    importer->onImported.AddListener([this](const std::string& name) { imported = name; });
    importer->onImportFailed.AddListener([this](const std::string& message) { failed = message; });
    folder.Write("boxes.svg", kDrawing);
    folder.Write("notes.png", "just words");
  }
  // Frames go on while the import runs; gives how many it took.
  int StepUntilDone() {
    // Steps are needed for the import to end at all, since a frame hands over the outcome. The
    // bound keeps a hang from blocking the run, and the sleep gives the worker time.
    int frames = 0;
    while (importer->Importing() && frames < 100000) {
      Step();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }
  Engine::Testing::TempFolder folder{"importer"};
  StickerImporter* importer = nullptr;
  std::string imported, failed;
};

TEST_F(StickerImporterTest, ADrawingIsImportedWhileFramesGoOnAndThenListed) {
  ASSERT_TRUE(importer->Import(folder.path() / "boxes.svg"));
  EXPECT_TRUE(importer->Importing());
  EXPECT_FALSE(store().HasKey(ImportedStickers::kSaveKey));  // listed by a frame, never by the thread
  EXPECT_GE(StepUntilDone(), 1);
  EXPECT_EQ(imported, "MySticker1") << failed;
  EXPECT_EQ(ImportedStickers(folder.path(), store()).Names(), (std::vector<std::string>{"MySticker1"}));
}

TEST_F(StickerImporterTest, ASecondPictureWaitsForTheFirstAndABadOneIsToldAndWritesNothing) {
  // Import accepts this file because its content is judged later. The refusal of the second file
  // is reported at once and must be read before stepping, because the listener overwrites the
  // message.
  ASSERT_TRUE(importer->Import(folder.path() / "notes.png"));
  EXPECT_FALSE(importer->Import(folder.path() / "boxes.svg"));
  EXPECT_NE(failed.find("still being made"), std::string::npos) << failed;
  StepUntilDone();
  EXPECT_NE(failed.find("not a picture"), std::string::npos) << failed;
  EXPECT_TRUE(imported.empty());
  EXPECT_TRUE(ErrorMentions("notes.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ImportedStickers::kFolder));
}

}  // namespace
