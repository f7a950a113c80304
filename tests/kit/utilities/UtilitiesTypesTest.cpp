/*
 * Loads JSON templates through the asset system and checks that registered utility components
 * receive the written values under their designer-facing names. The fixture first puts the types
 * into the global registry, so that a template's "type" strings can be resolved. One test then
 * writes a room, loads it, instantiates it into the scene and reads fields off the copied
 * components; the other loads a template with a misspelled key and looks for that key in the error
 * log.
 */
#include "kit/utilities/UtilitiesTypes.h"

#include <gtest/gtest.h>

#include "engine/serialize/Template.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/input/KeloPointerEventSystem3D.h"
#include "kit/utilities/motion/ScaleToScaleMotion.h"
#include "tests/support/ContentFixture.h"

namespace KeloUtilities {
namespace {

// The path "Room/View" in initialView starts at the root object's name and leads to a sibling of
// the camera object, so renaming either object here breaks the link.
const char* const kRoom = R"({"objects": [{
  "name": "Room",
  "components": [{"type": "ScaleToScaleMotion", "playOnEnable": false, "wrapMode": "Loop", "cycleDuration": 2,
                  "firstCycleDelay": {"Min": 0.5, "Max": 1}, "scaleB": [1.2, 1.2, 1.2],
                  "easingType": {"Easing": "Custom", "Parameters": {
                      "EaseInOut": {"EasingPower": 3},
                      "Custom": {"Curve": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}},
                 {"type": "KeloPointerEventSystem3D", "maxMultipleObjects": 4, "detectableLayers": 512}],
  "children": [
    {"name": "View", "components": [{"type": "KeloCameraView", "coveringType": "FitInside", "pivot": "Top"}]},
    {"name": "Camera", "components": [{"type": "Camera"}, {"type": "KeloCamera", "initialView": "Room/View",
                                                          "camAdaptionType": "FoV"}]}
  ]}]})";

class UtilitiesTypesTest : public Engine::Testing::ContentFixture {
 protected:
  // Runs before each test while the registry outlives them, so the camera is added only when
  // absent and the second test does not register it again.
  UtilitiesTypesTest() {
    RegisterUtilitiesTypes(Engine::TypeRegistry::Global());
    // The engine does not list its camera yet; this file only needs it to exist.
    if (!Engine::TypeRegistry::Global().Find(typeid(Engine::Camera)))
      Engine::TypeRegistry::Global().Component<Engine::Camera>("Camera");
  }
};

TEST_F(UtilitiesTypesTest, DesignerFieldsLoadByTheirNames) {
  WriteFile("Rooms/Room.template.json", kRoom);
  const auto room = assets().Load<Engine::Template>("Rooms/Room");
  ASSERT_TRUE(room) << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
  Engine::GameObject* copy = room->Instantiate(scene());
  const auto& motion = *copy->GetComponent<ScaleToScaleMotion>();
  EXPECT_FALSE(motion.playOnEnable);
  EXPECT_EQ(motion.wrapMode, WrapMode::Loop);
  EXPECT_EQ(motion.cycleDuration, 2);
  EXPECT_EQ(motion.firstCycleDelay.Max, 1);
  EXPECT_EQ(motion.scaleB, Engine::vec3(1.2f));
  EXPECT_EQ(motion.easingType.Easing, MotionType::Custom);
  EXPECT_EQ(motion.easingType.Parameters.EaseInOut->EasingPower, 3);
  EXPECT_EQ(motion.easingType.Parameters.EaseInOutBack->BackPower, 1.5f);  // not in the file: default
  // Between flat keys the curve follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and
  // falling from 1 leaves 0.84375.
  EXPECT_NEAR(motion.easingType.Ease(0.25f), 0.84375f, 1e-5f);             // the flat-tangent curve 1 -> 0
  const auto& events = *copy->GetComponent<KeloPointerEventSystem3D>();
  EXPECT_EQ(events.maxMultipleObjects, 4);
  EXPECT_EQ(events.detectableLayers, 512);
  const auto* view = copy->transform().Find("View")->gameObject().GetComponent<KeloCameraView>();
  EXPECT_EQ(view->coveringType, KeloCamera::CoveringType::FitInside);
  EXPECT_EQ(view->pivot, KeloCamera::Pivot::Top);
  const auto* rig = copy->transform().Find("Camera")->gameObject().GetComponent<KeloCamera>();
  // Comparing addresses shows that the path was resolved to the view inside this instantiated
  // copy.
  EXPECT_EQ(rig->initialView.get(), view);
  EXPECT_EQ(rig->camAdaptionType, KeloCamera::AdaptionType::FoV);
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty());
}

TEST_F(UtilitiesTypesTest, AMisspelledEasingPartIsReported) {
  WriteFile("Rooms/Bad.template.json", R"({"objects": [{"name": "Bad", "components": [
    {"type": "ObjectMotion", "easingType": {"Easing": "EaseIn", "Parameters": {"EaseInOutt": {}}}}]}]})");
  assets().Load<Engine::Template>("Rooms/Bad");
  EXPECT_TRUE(ErrorMentions("EaseInOutt"));
}

}  // namespace
}  // namespace KeloUtilities
