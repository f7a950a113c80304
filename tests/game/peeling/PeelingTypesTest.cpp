/*
 * Checks that a sticker written as a JSON template turns into live components whose fields hold
 * the written values. The fixture registers the component types, then the test writes the template
 * as a content file, loads it, instantiates it into the scene and reads the bend, the peeling and
 * the section back from the copy.
 */
#include "game/peeling/PeelingTypes.h"

#include <gtest/gtest.h>

#include "engine/deform/BendModifier.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/flow/FlowTypes.h"
#include "game/peeling/PeelingSection.h"
#include "game/peeling/StickerPeeling.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "tests/support/ContentFixture.h"

namespace {

class PeelingTypesTest : public Engine::Testing::ContentFixture {
 protected:
  // The template names its components by type string, so the registrations run in the constructor,
  // before the test body loads and instantiates it.
  PeelingTypesTest() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    KeloUtilities::RegisterUtilitiesTypes(types);
    RegisterFlowTypes(types);
    RegisterPeelingTypes(types);
  }
};

TEST_F(PeelingTypesTest, TemplatesSetTheBendThePeelingAndTheSection) {
  WriteFile("Stickers/Cat.template.json", R"({"objects": [{"name": "Cat", "children": [
      {"name": "Hand"},
      {"name": "Body", "components": [
        {"type": "BendModifier", "angle": 150, "from": -0.5, "to": 0.05},
        {"type": "StickerPeeling", "bendXRange": {"Min": -0.7, "Max": 0.7}, "wiggleAngle": 20,
         "minLength": 0.4}]},
      {"name": "Section", "components": [
        {"type": "PeelingSection", "camViewChangeDuration": 1, "peelingSurfaceLayers": 1536,
         "peelingThreshold": 0.2, "sfxPitchRange": {"Min": 0.8, "Max": 1.4}, "guidingHand": "Cat/Hand"}]}
    ]}]})");
  // The asset name leaves out the .template.json ending under which the file was written.
  const auto cat = assets().Load<Engine::Template>("Stickers/Cat");
  ASSERT_TRUE(cat) << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
  Engine::GameObject* copy = cat->Instantiate(scene());
  ASSERT_NE(copy, nullptr);
  for (const std::string& error : LogLines(Engine::LogLevel::Error))  // only the box this template lacks
    EXPECT_NE(error.find("no BoxCollider"), std::string::npos) << error;
  const auto* bend = copy->GetComponentInChildren<Engine::BendModifier>(true);
  ASSERT_NE(bend, nullptr);
  EXPECT_FLOAT_EQ(bend->angle, 150);
  EXPECT_FLOAT_EQ(bend->from, -0.5f);
  EXPECT_FLOAT_EQ(bend->to, 0.05f);
  const auto* peeling = copy->GetComponentInChildren<StickerPeeling>(true);
  ASSERT_NE(peeling, nullptr);
  EXPECT_FLOAT_EQ(peeling->bendXRange.Max, 0.7f);
  EXPECT_FLOAT_EQ(peeling->wiggleAngle, 20);
  EXPECT_FLOAT_EQ(peeling->minLength, 0.4f);
  const auto* section = copy->GetComponentInChildren<PeelingSection>(true);
  ASSERT_NE(section, nullptr);
  EXPECT_FLOAT_EQ(section->camViewChangeDuration, 1);
  EXPECT_EQ(section->peelingSurfaceLayers, 1536);
  EXPECT_FLOAT_EQ(section->peelingThreshold, 0.2f);
  EXPECT_FLOAT_EQ(section->sfxPitchRange.Min, 0.8f);
  // The written path starts at the root object, Cat, and has to resolve to the Hand inside this
  // very copy. Comparing addresses proves that, where comparing names would not.
  EXPECT_EQ(section->guidingHand.get(), &copy->transform().Find("Hand")->gameObject());
}

}  // namespace
