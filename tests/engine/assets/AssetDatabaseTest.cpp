#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include "engine/assets/SharedAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TexelFile.h"
#include "engine/render/TextureLoad.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "tests/engine/serialize/ContentProbe.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

class AssetDatabaseTest : public ContentFixture {
 protected:
  AssetDatabaseTest() {
    Probe::Register();
    WriteFile("Data/A.asset.json", R"({"type": "Notes", "text": "a"})");
    WriteFile("Data/B.asset.json", R"({"type": "Notes", "text": "b"})");
    WriteFile("Pets/Pet_2.template.json", R"({"objects": [{"name": "Pet_2", "components": [
        {"type": "Probe", "notes": "Data/A"}, {"type": "Probe", "notes": "Data/B"}]}]})");
  }
};

struct RefusedName {
  const char* title;
  const char* name;
};

class RefusedNameTest : public AssetDatabaseTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameTest, IsRefusedWithAnErrorNamingIt) {
  // A file that the name would reach if it were followed, to show that nothing is read.
  WriteFile("Pets/Pet_2.asset.json", R"({"type": "Notes"})");
  const std::string name = GetParam().name;
  EXPECT_FALSE(assets().Load<Notes>(name));
  EXPECT_FALSE(assets().Exists<Notes>(name));
  EXPECT_TRUE(ErrorMentions("Refused the data asset name '" + name + "'"))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values(RefusedName{"ParentFolder", "../Pets/Pet_2"},
                                           RefusedName{"InnerParent", "Stickers/../Pets/Pet_2"},
                                           RefusedName{"DotsInAName", "Pets/Pet..2"},
                                           RefusedName{"Absolute", "/Pets/Pet_2"},
                                           RefusedName{"Backslash", "Pets\\Pet_2"},
                                           RefusedName{"NewLine", "Pets/Pet_2\n"},
                                           RefusedName{"ControlCharacter", "Pets/\x01Pet_2"},
                                           RefusedName{"Delete", "Pets/Pet_2\x7f"}, RefusedName{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(AssetDatabaseTest, AMissingAssetLogsItsNameAndReturnsNone) {
  EXPECT_FALSE(assets().Load<Template>("Stickers/Cat"));
  EXPECT_TRUE(ErrorMentions("No template at 'Stickers/Cat'"));
  EXPECT_TRUE(ErrorMentions("Stickers/Cat.template.json"));
}

TEST_F(AssetDatabaseTest, LoadsOneSharedCopyPerNameAndType) {
  const auto first = assets().Load<Notes>("Data/A");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, assets().Load<Notes>("Data/A"));
  EXPECT_EQ(first->name(), "Data/A");
  EXPECT_EQ(first->text, "a");
}

// Exists answers what Load would give: a loaded asset is there until it is let go, whatever its file.
TEST_F(AssetDatabaseTest, ExistsAgreesWithLoadBeforeAndAfterAnUnload) {
  EXPECT_FALSE(assets().Exists<Notes>("Data/C"));
  auto held = assets().Load<Notes>("Data/A");
  ASSERT_TRUE(held);
  std::filesystem::remove(contentFolder() / "Data/A.asset.json");
  EXPECT_TRUE(assets().Exists<Notes>("Data/A"));
  EXPECT_EQ(assets().Load<Notes>("Data/A"), held);
  held.reset();
  assets().UnloadUnusedAssets();
  EXPECT_FALSE(assets().Exists<Notes>("Data/A"));
  EXPECT_FALSE(assets().Load<Notes>("Data/A"));
  EXPECT_TRUE(assets().Exists<Notes>("Data/B")) << "a file not yet loaded is found on the disk";
}

TEST_F(AssetDatabaseTest, UnloadsOnlyWhatNothingReferences) {
  auto pet = assets().Load<Template>("Pets/Pet_2");
  ASSERT_TRUE(pet);
  auto loose = assets().Load<Notes>("Data/B");
  GameObject* copy = pet->Instantiate(scene());
  pet.reset();
  loose.reset();
  // The copy's components hold both data assets; the template itself goes.
  EXPECT_EQ(assets().UnloadUnusedAssets(), 1);
  EXPECT_EQ(assets().loadedCount(), 2u);
  scene().Destroy(copy);
  Step();
  EXPECT_EQ(assets().UnloadUnusedAssets(), 2);
  EXPECT_EQ(assets().loadedCount(), 0u);
}

// Objects destroyed in a frame go at its end: an unload asked for in that frame waits for them.
TEST_F(AssetDatabaseTest, AnUnloadAskedForInAFrameTakesWhatThatFramesDestructionFrees) {
  auto pet = assets().Load<Template>("Pets/Pet_2");
  ASSERT_TRUE(pet);
  GameObject* copy = pet->Instantiate(scene());
  pet.reset();
  scene().Destroy(copy);
  assets().UnloadUnusedAssetsAtFrameEnd();
  EXPECT_EQ(assets().loadedCount(), 3u) << "nothing goes before the frame ends";
  Step();
  EXPECT_EQ(assets().loadedCount(), 0u);
  EXPECT_EQ(assets().UnloadUnusedAssets(), 0);
}

TEST_F(AssetDatabaseTest, AnAsynchronousLoadIsDoneOnALaterFrameAndSpreadsItsDependencies) {
  std::shared_ptr<Template> delivered;
  int calls = 0;
  const auto request = assets().LoadAsync<Template>("Pets/Pet_2", [&](std::shared_ptr<Template> loaded) {
    delivered = std::move(loaded);
    ++calls;
  });
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(assets().loadedCount(), 0u);
  // With no time to spare, each frame does one step: the file, each data asset, the template.
  assets().SetFrameBudget(0);
  int frames = 0;
  while (!request->isDone() && frames < 10) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 4);
  ASSERT_TRUE(request->asset());
  EXPECT_EQ(delivered, request->asset());
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
}

// A sticker-like template whose renderer names its materials (a field set through an operation), and
// each material a baked texture of three bands.
class BakedTemplateTest : public AssetDatabaseTest {
 protected:
  static constexpr int kLayers = 3;
  static constexpr int kBands = 3;
  BakedTemplateTest() {
    std::string materials;
    for (int i = 0; i < kLayers; ++i) {
      const std::string layer = "Layer" + std::to_string(i);
      Texture picture(8, kBands * TexelFile::kBandRows);
      picture.Fill({static_cast<uint8_t>(i), 2, 3, 255});
      std::filesystem::create_directories(contentFolder() / "Textures");
      const std::filesystem::path png = contentFolder() / "Textures" / (layer + ".png");
      picture.SavePng(png);
      TexelFile::SaveBeside(picture, png);
      WriteFile("Materials/" + layer + ".material.json",
                R"({"shader": "Lit", "_BaseMap": "Textures/)" + layer + "\"}");
      materials += (i ? ", \"Materials/" : "\"Materials/") + layer + "\"";
    }
    WriteFile("Stickers/Baked.template.json", R"({"objects": [{"name": "Baked", "components": [
        {"type": "MeshRenderer", "mesh": {"sheet": [1, 1], "cells": [4, 4]}, "materials": [)" +
                                                  materials + "]}]}]}");
  }
};

TEST_F(BakedTemplateTest, AnAsynchronousLoadReadsEveryMaterialTextureInSlicesOneStepAFrame) {
  assets().SetFrameBudget(0);
  const auto request = assets().LoadAsync<Template>("Stickers/Baked");
  int frames = 0;
  while (!request->isDone() && frames < 100) {
    Step();
    ++frames;
    EXPECT_LE(assets().lastPollSteps(), 1);
  }
  ASSERT_TRUE(request->asset());
  // The template's file, then per layer its material's file, its PNG, its texel file and each band,
  // then the material; last the template itself.
  EXPECT_EQ(frames, 1 + kLayers * (1 + 2 + kBands + 1) + 1);
  const MeshRenderer* renderer = request->asset()->Instantiate(scene())->GetComponent<MeshRenderer>();
  ASSERT_EQ(renderer->materialCount(), kLayers);
  for (int i = 0; i < kLayers; ++i) {
    const std::shared_ptr<Texture> texture = renderer->materials()[i]->mainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name, "Textures/Layer" + std::to_string(i));
    EXPECT_EQ(texture->GetPixel(3, 100).r, i);
  }
}

// Recorded and replayed runs: the same load ends in the same frame however long its steps take, even
// with a wall-clock budget that would have allowed the whole load at once.
TEST_F(BakedTemplateTest, WithAFixedNumberOfStepsAFrameALoadTakesTheSameFramesWhateverTheClock) {
  assets().SetFrameBudget(1e9);
  assets().SetStepsPerFrame(3);
  const auto request = assets().LoadAsync<Template>("Stickers/Baked");
  int frames = 0;
  while (!request->isDone() && frames < 100) {
    Step();
    ++frames;
    if (!request->isDone()) {
      EXPECT_EQ(assets().lastPollSteps(), 3);
    }
  }
  ASSERT_TRUE(request->asset());
  const int steps = 1 + kLayers * (1 + 2 + kBands + 1) + 1;
  EXPECT_EQ(frames, (steps + 2) / 3);
}

TEST_F(BakedTemplateTest, AnAsynchronousLoadOfATextureItselfIsReadInSlices) {
  assets().SetFrameBudget(0);
  const auto request = assets().LoadAsync<SharedAsset<Texture>>("Textures/Layer1");
  int frames = 0;
  while (!request->isDone() && frames < 100) {
    Step();
    ++frames;
    EXPECT_LE(assets().lastPollSteps(), 1);
  }
  ASSERT_TRUE(request->asset());
  // Its file is looked at, then its PNG, its texel file and each band are read, then it is handed out.
  EXPECT_EQ(frames, 1 + 2 + kBands + 1);
  const std::shared_ptr<Texture> texture = SharedAsset<Texture>::Value(request->asset());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(3, 100).r, 1);
}

TEST_F(BakedTemplateTest, ATextureIsDecodedOnceAndSharedByEveryLoadOfItsName) {
  const auto sticker = assets().Load<Template>("Stickers/Baked");
  ASSERT_TRUE(sticker);
  const size_t loaded = assets().loadedCount();
  const MeshRenderer* first = sticker->Instantiate(scene())->GetComponent<MeshRenderer>();
  const MeshRenderer* second = sticker->Instantiate(scene())->GetComponent<MeshRenderer>();
  EXPECT_EQ(assets().loadedCount(), loaded);
  EXPECT_EQ(first->materials()[0]->mainTexture(), second->materials()[0]->mainTexture());
  // An asynchronous load of a texture already loaded hands out the same one.
  const auto again = assets().LoadAsync<Template>("Stickers/Baked");
  Step(1.0f / 60.0f, 3);
  ASSERT_TRUE(again->isDone());
  EXPECT_EQ(again->asset(), sticker);
  EXPECT_EQ(assets().loadedCount(), loaded);
}

TEST_F(AssetDatabaseTest, AnAsynchronousLoadStartedThisFrameWaitsForTheNextFrame) {
  const auto request = assets().LoadAsync<Notes>("Data/A");
  assets().Poll();  // as the runtime would, later in the same frame
  EXPECT_FALSE(request->isDone());
  Step();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->asset()->text, "a");
}

TEST_F(AssetDatabaseTest, AFailedAsynchronousLoadFinishesWithNone) {
  bool called = false;
  const auto request = assets().LoadAsync<Template>("Pets/Pet_9", [&](std::shared_ptr<Template> loaded) {
    called = true;
    EXPECT_FALSE(loaded);
  });
  Step(1.0f / 60.0f, 3);
  EXPECT_TRUE(request->isDone());
  EXPECT_TRUE(called);
  EXPECT_TRUE(ErrorMentions("No template at 'Pets/Pet_9'"));
}

TEST_F(AssetDatabaseTest, ADataAssetOfAnotherTypeIsNotHandedOut) {
  class Other final : public DataAsset {};
  TypeRegistry::Global().Data<Other>("Other");
  WriteFile("Data/O.asset.json", R"({"type": "Other"})");
  EXPECT_FALSE(assets().Load<Notes>("Data/O"));
  EXPECT_TRUE(ErrorMentions("'Data/O' is not of the type asked for"));
}

TEST_F(AssetDatabaseTest, NamesListsEveryAssetOfAType) {
  EXPECT_EQ(assets().Names(typeid(DataAsset)), (std::vector<std::string>{"Data/A", "Data/B"}));
  EXPECT_EQ(assets().Names(typeid(Template)), (std::vector<std::string>{"Pets/Pet_2"}));
}

}  // namespace
}  // namespace Engine::Testing
