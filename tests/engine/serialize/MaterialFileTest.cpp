/*
 * Reads materials in both forms that content may use, a file of their own or an object written
 * inside a renderer, and checks the values that arrive. The fixture writes a texture, a material
 * file and a template; tests then load by name and look at the result and at the error log. The
 * two forms treat mistakes differently: a material file with a bad value is reported and still
 * gives a material, while a bad value in an inline material refuses the whole template.
 */
#include "engine/serialize/MaterialFile.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

// Keys with a leading underscore are shader properties, and the rest are settings of the material
// itself. The colours use both notations, a hex string and a list of four numbers.
const char* const kOutline =
    R"({"shader": "StickerOutline", "blend": "Transparent", "cull": "Off", "tiling": [3, 0.5],
  "_BaseMap": "Textures/Ink", "_BaseColor": "#343A40", "_Tint": [0.5, 0.25, 1, 0.5],
  "_TexturePower1": 1.0, "_TexturePower2": 0.25})";

// Both slots name the same material file, which lets the sharing test compare across slots as well
// as across copies.
const char* const kSticker = R"({"objects": [{"name": "Cat", "components": [
  {"type": "MeshRenderer", "mesh": {"sheet": [1.2, 1.2], "cells": [4, 4]},
   "materials": ["Materials/Outline", "Materials/Outline"]},
  {"type": "MeshCollider"},
  {"type": "BoxCollider", "center": [0, 1, 0], "size": [1.2, 0.02, 1.2]},
  {"type": "Camera", "fieldOfView": 35, "backgroundColor": "#FF0000"},
  {"type": "Light", "color": "#FFEEDD", "intensity": 0.8, "ambient": "#C0C8D0", "shadows": true,
   "shadowStrength": 0.5, "shadowDistance": 12, "shadowResolution": 512, "shadowSoftness": 2}]}]})";

class MaterialFileTest : public ContentFixture {
 protected:
  // The image is saved directly into the content folder, so its directory has to be made first.
  // Its size of 4 by 2 and its alpha of 128 are what the tests recognise it by.
  MaterialFileTest() {
    std::filesystem::create_directories(contentFolder() / "Textures");
    Texture ink(4, 2);
    ink.Fill({255, 0, 0, 128});
    ink.SavePng(contentFolder() / "Textures/Ink.png");
    WriteFile("Materials/Outline.material.json", kOutline);
    WriteFile("Stickers/Cat.template.json", kSticker);
  }
  // Goes through ReadValue, as a field holding a material name would. The context ends with the
  // call, so a test sees problems only in the error log or as a null result.
  std::shared_ptr<Material> LoadMaterial(const std::string& name) {
    ReadContext context("test.json", assets(), TypeRegistry::Global());
    std::shared_ptr<Material> material;
    ReadValue(nlohmann::json(name), material, context);
    return material;
  }
};

TEST_F(MaterialFileTest, ReadsShaderModesTexturesColoursAndFloats) {
  const std::shared_ptr<Material> outline = LoadMaterial("Materials/Outline");
  ASSERT_TRUE(outline) << ::testing::PrintToString(LogLines(LogLevel::Error));
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
  EXPECT_EQ(outline->name, "Materials/Outline");
  EXPECT_EQ(outline->shader, "StickerOutline");
  EXPECT_EQ(outline->blend, BlendMode::Transparent);
  EXPECT_EQ(outline->cull, CullMode::Off);
  EXPECT_EQ(outline->tiling, vec2(3, 0.5f));
  ASSERT_TRUE(outline->mainTexture());
  EXPECT_EQ(outline->mainTexture()->name, "Textures/Ink");
  EXPECT_EQ(outline->mainTexture()->width(), 4);
  EXPECT_EQ(outline->mainTexture()->GetPixel(1, 1).a, 128);
  // Hex pairs are divided by 255 with no other conversion: 0x34 is 52, so red is about 0.204.
  EXPECT_NEAR(outline->color().r, 0x34 / 255.0f, 1e-6f);
  EXPECT_NEAR(outline->GetColor("_Tint").g, 0.25f, 1e-6f);
  EXPECT_FLOAT_EQ(outline->GetFloat("_TexturePower1"), 1.0f);
  EXPECT_FLOAT_EQ(outline->GetFloat("_TexturePower2"), 0.25f);
}

TEST_F(MaterialFileTest, AMissingTextureIsLoggedAndShowsThePlaceholder) {
  WriteFile("Materials/Broken.material.json",
            R"({"shader": "Lit", "_BaseMap": "Textures/Gone", "blend": "Glass"})");
  // Neither the missing texture nor the unknown blend name stops the load: each is logged, and the
  // material keeps its default blend and gets the placeholder image.
  const std::shared_ptr<Material> broken = LoadMaterial("Materials/Broken");
  ASSERT_TRUE(broken);
  EXPECT_TRUE(ErrorMentions("Textures/Gone"));
  EXPECT_TRUE(ErrorMentions(".blend: expected a BlendMode"));
  EXPECT_EQ(broken->blend, BlendMode::Opaque);
  EXPECT_EQ(broken->tiling, vec2(1)) << "no tiling given";
  ASSERT_TRUE(broken->mainTexture());
  EXPECT_EQ(broken->mainTexture()->width(), Texture::Placeholder()->width());
}

// A material given inline is the renderer's own: each instance reads a fresh one, with no file.
TEST_F(MaterialFileTest, AnInlineMaterialIsReadInTheFilesFormWithItsTexturesHeldAhead) {
  WriteFile("Props/Box.template.json", R"({"objects": [{"name": "Box", "components": [
    {"type": "MeshRenderer", "mesh": {"box": [1, 2, 3]},
     "materials": [{"_BaseColor": "#C8A27A"},
                   {"shader": "Unlit", "blend": "Transparent", "writesDepth": true, "_BaseMap": "Textures/Ink"}]}]}]})");
  const auto box = assets().Load<Template>("Props/Box");
  ASSERT_TRUE(box) << ::testing::PrintToString(LogLines(LogLevel::Error));
  const MeshRenderer& renderer = *box->Instantiate(scene())->GetComponent<MeshRenderer>();
  ASSERT_EQ(renderer.materialCount(), 2);
  const Material& lit = *renderer.materials()[0];
  // The first material names no shader, so this is the default.
  EXPECT_EQ(lit.shader, "Lit");
  EXPECT_FALSE(lit.writesDepth);
  EXPECT_NEAR(lit.color().r, 0xC8 / 255.0f, 1e-6f);
  EXPECT_NEAR(lit.color().b, 0x7A / 255.0f, 1e-6f);
  const Material& overlay = *renderer.materials()[1];
  EXPECT_EQ(overlay.shader, "Unlit");
  EXPECT_EQ(overlay.blend, BlendMode::Transparent);
  // A transparent material may still write depth when the file asks for it.
  EXPECT_TRUE(overlay.writesDepth);
  ASSERT_TRUE(overlay.mainTexture());
  EXPECT_EQ(overlay.mainTexture()->name, "Textures/Ink");
  // A second copy has its own material object, so changing one renderer's inline material leaves
  // the other copy's alone.
  EXPECT_NE(box->Instantiate(scene())->GetComponent<MeshRenderer>()->materials()[0], renderer.materials()[0]);
  // The texture is named only inside the inline material, so the search has to look into it. The
  // materials themselves add no entry, having no file.
  const auto needed =
      ObjectDocument::Dependencies(assets(), {"Props/Box", contentFolder() / "Props/Box.template.json"});
  ASSERT_EQ(needed.size(), 1u);
  EXPECT_EQ(needed[0].name, "Textures/Ink");
}

TEST_F(MaterialFileTest, AnInlineMaterialWithABadPropertyIsReportedAtItsPath) {
  WriteFile("Props/Bad.template.json", R"({"objects": [{"name": "Box", "components": [
    {"type": "MeshRenderer", "materials": [{"_BaseColor": true}]}]}]})");
  EXPECT_FALSE(assets().Load<Template>("Props/Bad"));
  // The path runs from file and object to component, list index and property, so the one bad value
  // can be found in a long file.
  EXPECT_TRUE(
      ErrorMentions("Bad.template.json: Box > MeshRenderer.materials[0]._BaseColor: expected a number"));
}

TEST_F(MaterialFileTest, ATilingOfNoRepeatsIsReportedAndLeftAtOne) {
  // A repeat of zero, a list that is too short and a value that is no list at all.
  for (const char* tiling : {"[0, 2]", "[2]", "\"wide\""}) {
    SCOPED_TRACE(tiling);
    WriteFile("Materials/Tiled.material.json", std::string(R"({"shader": "Lit", "tiling": )") + tiling + "}");
    // Each round rewrites the same file. The last round's material is no longer held, so unloading
    // drops it and the next load reads the new text instead of returning the old object.
    assets().UnloadUnusedAssets();
    const std::shared_ptr<Material> tiled = LoadMaterial("Materials/Tiled");
    ASSERT_TRUE(tiled);
    EXPECT_TRUE(ErrorMentions(".tiling: expected"));
    EXPECT_EQ(tiled->tiling, vec2(1));
  }
}

// 1e300 is a valid JSON number and fits a double, but a float ends near 3.4e38.
TEST_F(MaterialFileTest, AFloatPropertyPastAFloatsRangeIsReported) {
  WriteFile("Props/Huge.template.json", R"({"objects": [{"name": "Box", "components": [
    {"type": "MeshRenderer", "materials": [{"_Glossiness": 1e300}]}]}]})");
  EXPECT_FALSE(assets().Load<Template>("Props/Huge"));
  EXPECT_TRUE(
      ErrorMentions("Huge.template.json: Box > MeshRenderer.materials[0]._Glossiness: the number is out"))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// Loads one template, makes two copies and checks that the material is shared between them while
// each component's values arrive as written.
TEST_F(MaterialFileTest, TemplatesGetRenderersSharingMaterialsCollidersCamerasAndLights) {
  const auto cat = assets().Load<Template>("Stickers/Cat");
  ASSERT_TRUE(cat);
  GameObject* first = cat->Instantiate(scene());
  GameObject* second = cat->Instantiate(scene());
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
  const MeshRenderer& renderer = *first->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer.mesh);
  // Four cells a side need five rows of five corners, which is 25 vertices.
  EXPECT_EQ(renderer.mesh->vertexCount(), 25);
  ASSERT_EQ(renderer.materialCount(), 2);
  // Compares pointers between slot 0 of one copy and slot 1 of the other, so equality means one
  // material object serves all of these slots.
  EXPECT_EQ(renderer.materials()[0], second->GetComponent<MeshRenderer>()->materials()[1]);
  // Nothing but the database holds the loaded files once the copies let go of them.
  assets().UnloadUnusedAssets();
  // The renderers still hold the material, so unloading spares it and loading by name returns the
  // same object.
  EXPECT_EQ(LoadMaterial("Materials/Outline"), renderer.materials()[0]);

  RaycastHit hit;
  // The collider names no mesh in the file, yet the ray finds the sheet. That spans -0.6 to 0.6,
  // so x = 0.3 lies (0.3 + 0.6) / 1.2 = 0.75 of the way across.
  ASSERT_TRUE(first->GetComponent<MeshCollider>()->Raycast({vec3(0.3f, 1, 0.3f), vec3(0, -1, 0)}, 5, hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
  EXPECT_EQ(first->GetComponent<BoxCollider>()->center, vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(first->GetComponent<Camera>()->fieldOfView, 35);
  EXPECT_FLOAT_EQ(first->GetComponent<Camera>()->backgroundColor.g, 0);
  const Light& light = *first->GetComponent<Light>();
  EXPECT_FLOAT_EQ(light.intensity, 0.8f);
  // Blue is the last pair of #C0C8D0: 0xD0 is 208, about 0.816.
  EXPECT_FLOAT_EQ(light.ambient.b, 0xD0 / 255.0f);
  EXPECT_TRUE(light.shadows);
  EXPECT_FLOAT_EQ(light.shadowStrength, 0.5f);
  EXPECT_FLOAT_EQ(light.shadowDistance, 12);
  EXPECT_EQ(light.shadowResolution, 512);
  EXPECT_FLOAT_EQ(light.shadowSoftness, 2);
}

}  // namespace
}  // namespace Engine::Testing
