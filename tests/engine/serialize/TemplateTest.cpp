/*
 * Covers the way from a template or scene file to live objects: loading checks the JSON against
 * the registered types, and Instantiate then builds a copy in the scene. The tests look at field
 * values, references between objects, templates nested in others and what an instance may
 * override. Broken files must be refused at loading, with the file and field path in the log and
 * nothing added to the scene. The fixture registers the probe types and writes the cat template
 * and its notes, which most of the good cases start from.
 */
#include "engine/serialize/Template.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/serialize/SceneFile.h"
#include "tests/engine/serialize/ContentProbe.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

// Sets nearly every kind of field on one Probe, while the Probe on Corner sets none and so shows
// the defaults. References are paths that start at the top object's name, as in
// "Cat/Paper/Corner". The second target is null, and each item in "ranges" gives just one of its
// two fields.
const char* const kCat = R"({"objects": [{
  "name": "Cat", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Probe", "count": 7, "speed": 0.25, "on": false, "label": "hello",
                  "offset": [1, 2, 3], "tint": "#FF000080", "turn": {"x": 0, "y": 0, "z": 0, "w": 1},
                  "mood": "Grumpy", "numbers": [1, 2, 3], "range": {"min": 2, "max": 5},
                  "ranges": [{"min": 1}, {"max": 9}], "target": "Cat/Paper", "other": "Cat/Paper/Corner",
                  "targets": ["Cat", null, "Cat/Paper"], "notes": "Data/CatNotes"}],
  "children": [
    {"name": "Paper", "active": false, "children": [{"name": "Corner", "components": [{"type": "Probe"}]}]},
    {"name": "Shadow", "layer": 3}
  ]}]})";

// "type" picks the registered data class that the rest of the file fills.
const char* const kNotes = R"({"type": "Notes", "text": "soft", "ranges": [{"min": 0.5, "max": 0.75}]})";

class TemplateTest : public ContentFixture {
 protected:
  // The types have to be registered before a test loads a file that uses them. The files are
  // written anew for each test, so a test can add its own beside them.
  TemplateTest() {
    Probe::Register();
    WriteFile("Stickers/Cat.template.json", kCat);
    WriteFile("Data/CatNotes.asset.json", kNotes);
  }
};

TEST_F(TemplateTest, ReadsEveryKindOfFieldAndKeepsDefaultsForTheRest) {
  const auto cat = assets().Load<Template>("Stickers/Cat");
  ASSERT_TRUE(cat) << ::testing::PrintToString(LogLines(LogLevel::Error));
  GameObject* copy = cat->Instantiate(scene());
  ASSERT_NE(copy, nullptr);
  const Probe& probe = *copy->GetComponent<Probe>();
  EXPECT_EQ(probe.count, 7);
  EXPECT_FLOAT_EQ(probe.speed, 0.25f);
  EXPECT_FALSE(probe.on);
  EXPECT_EQ(probe.label, "hello");
  EXPECT_EQ(probe.offset, vec3(1, 2, 3));
  // The last pair of #FF000080 is alpha: 0x80 is 128, so about 0.502.
  EXPECT_NEAR(probe.tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(probe.tint.r, 1.0f);
  EXPECT_EQ(probe.mood, Mood::Grumpy);
  EXPECT_EQ(probe.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(probe.range.max, 5.0f);
  ASSERT_EQ(probe.ranges.size(), 2u);
  // The first item gives only "min" and the second only "max"; the other half of each comes from
  // Range, which runs from 0 to 1.
  EXPECT_EQ(probe.ranges[0].min, 1.0f);
  EXPECT_EQ(probe.ranges[0].max, 1.0f);  // the record's own default
  EXPECT_EQ(probe.ranges[1].min, 0.0f);
  ASSERT_TRUE(probe.notes);
  EXPECT_EQ(probe.notes->text, "soft");
  EXPECT_EQ(probe.notes->ranges.at(0).max, 0.75f);

  // This path starts below the copy, so it leaves out the "Cat" that a path in the file begins
  // with. Corner lists no fields, so its values are those Probe is declared with.
  const Probe& corner = *copy->transform().Find("Paper/Corner")->gameObject().GetComponent<Probe>();
  EXPECT_EQ(corner.count, 3);
  EXPECT_EQ(corner.label, "default");
  EXPECT_EQ(corner.mood, Mood::Calm);
}

TEST_F(TemplateTest, InstantiateNamesTheCopyAndKeepsPoseLayersAndActiveFlags) {
  const auto cat = assets().Load<Template>("Stickers/Cat");
  ASSERT_TRUE(cat);
  GameObject* holder = scene().CreateObject("Holder");
  // The pose in the file is taken as local to the holder, and the new object is renamed with
  // "(Clone)" at its end.
  GameObject* copy = cat->Instantiate(holder->transform());
  EXPECT_EQ(copy->name, "Cat(Clone)");
  EXPECT_EQ(copy->transform().parent(), &holder->transform());
  EXPECT_EQ(copy->layer, 9);
  EXPECT_EQ(copy->transform().localPosition, vec3(1, 2, 3));
  EXPECT_EQ(copy->transform().localScale, vec3(2));
  // The angle is stored as a quaternion and converted back, so it is compared with a tolerance.
  EXPECT_NEAR(copy->transform().localEulerAngles().y, 90.0f, 1e-3f);
  Transform* paper = copy->transform().Find("Paper");
  ASSERT_NE(paper, nullptr);
  EXPECT_FALSE(paper->gameObject().activeSelf());
  // A layer belongs to one object: Shadow keeps its own 3 under a parent on layer 9.
  EXPECT_EQ(copy->transform().Find("Shadow")->gameObject().layer, 3);
}

TEST_F(TemplateTest, ReferencesPointIntoTheirOwnCopyAndAreSetBeforeAwake) {
  const auto cat = assets().Load<Template>("Stickers/Cat");
  ASSERT_TRUE(cat);
  // Both copies exist before either is checked, so a reference that landed in the wrong one would
  // show.
  GameObject* first = cat->Instantiate(scene());
  GameObject* second = cat->Instantiate(scene());
  for (GameObject* copy : {first, second}) {
    const Probe& probe = *copy->GetComponent<Probe>();
    GameObject& paper = copy->transform().Find("Paper")->gameObject();
    EXPECT_EQ(probe.target.get(), &paper);
    EXPECT_EQ(probe.other.get(), paper.transform().Find("Corner")->gameObject().GetComponent<Probe>());
    ASSERT_EQ(probe.targets.size(), 3u);
    EXPECT_EQ(probe.targets[0].get(), copy);
    // The null keeps its place in the list as an empty reference; dropping it would move Paper to
    // index 1.
    EXPECT_FALSE(probe.targets[1]);
    EXPECT_EQ(probe.targets[2].get(), &paper);
    // Probe::Awake notes whether `target` was set at that moment. True means that references are
    // filled in before the component wakes, so Awake may use them.
    EXPECT_TRUE(probe.targetSetAtAwake);
  }
}

// "count" is registered on Probe alone; the loader has to accept it for a component that lists no
// fields itself.
TEST_F(TemplateTest, InheritedFieldsAreReadOnTheDerivedComponent) {
  WriteFile("Derived.template.json",
            R"({"objects": [{"name": "D", "components": [{"type": "DerivedProbe", "count": 11}]}]})");
  const auto derived = assets().Load<Template>("Derived");
  ASSERT_TRUE(derived);
  EXPECT_EQ(derived->Instantiate(scene())->GetComponent<DerivedProbe>()->count, 11);
}

// Paths go by the instance's name, so the Watcher writes "Room/Pet/Paper", not "Cat", and can
// reach objects that the nested template brings. The template's own references, written from
// "Cat", must still resolve under the new name or the load would fail.
TEST_F(TemplateTest, NestedTemplateInstancesAreBuiltAndAddressable) {
  WriteFile("Room.template.json", R"({"objects": [{"name": "Room", "children": [
      {"template": "Stickers/Cat", "name": "Pet", "position": [5, 0, 0]},
      {"name": "Watcher", "components": [{"type": "Probe", "target": "Room/Pet/Paper"}]}]}]})");
  const auto room = assets().Load<Template>("Room");
  ASSERT_TRUE(room) << ::testing::PrintToString(LogLines(LogLevel::Error));
  GameObject* copy = room->Instantiate(scene());
  GameObject& pet = copy->transform().Find("Pet")->gameObject();
  // The instance's position replaces the template's (1, 2, 3), while the layer, which it does not
  // mention, stays 9.
  EXPECT_EQ(pet.transform().localPosition, vec3(5, 0, 0));
  EXPECT_EQ(pet.layer, 9);
  EXPECT_EQ(copy->transform().Find("Watcher")->gameObject().GetComponent<Probe>()->target.get(),
            &pet.transform().Find("Paper")->gameObject());
}

// An instance's components are matched to the template's by type and its children by name, down
// through the levels. A match changes only the fields it lists; anything unmatched is added. So
// the Probe is edited in place, while the DerivedProbe and Tag are new.
TEST_F(TemplateTest, AnInstanceOverridesItsTemplatesComponentsAndNamedChildrenAndAddsTheRest) {
  WriteFile("Room.template.json", R"({"objects": [{"name": "Room", "children": [
      {"template": "Stickers/Cat", "name": "Pet",
       "components": [{"type": "Probe", "count": 2}, {"type": "DerivedProbe", "count": 5}],
       "children": [{"name": "Paper", "active": true, "components": [{"type": "Probe", "label": "new"}],
                     "children": [{"name": "Corner", "components": [{"type": "Probe", "count": 4}]}]},
                    {"name": "Tag"}]}]}]})");
  const auto room = assets().Load<Template>("Room");
  ASSERT_TRUE(room) << ::testing::PrintToString(LogLines(LogLevel::Error));
  Transform& pet = room->Instantiate(scene())->transform().Find("Pet")->gameObject().transform();
  // The template's own component keeps what the instance does not change.
  const Probe& probe = *pet.gameObject().GetComponent<Probe>();
  EXPECT_EQ(probe.count, 2);
  EXPECT_EQ(probe.label, "hello");
  EXPECT_EQ(pet.gameObject().GetComponent<DerivedProbe>()->count, 5);
  ASSERT_EQ(pet.childCount(), 3);  // Paper and Shadow from the template, Tag added
  GameObject& paper = pet.Find("Paper")->gameObject();
  EXPECT_TRUE(paper.activeSelf());
  // Paper has no Probe in the template, so this one was added by the override.
  EXPECT_EQ(paper.GetComponent<Probe>()->label, "new");
  // Still one child: the Corner in the file was merged with the template's Corner, not put beside
  // it.
  ASSERT_EQ(paper.transform().childCount(), 1);
  EXPECT_EQ(paper.transform().Find("Corner")->gameObject().GetComponent<Probe>()->count, 4);
  EXPECT_NE(pet.Find("Tag"), nullptr);
}

// Matching by type and name is for template instances. In a plain object two entries with the same
// type or name are two separate things, so neither may swallow the other.
TEST_F(TemplateTest, APlainObjectAddsEveryComponentAndChildItLists) {
  WriteFile("Twins.template.json", R"({"objects": [{"name": "Twins",
      "components": [{"type": "Probe", "count": 1}, {"type": "Probe", "count": 2}],
      "children": [{"name": "Twin"}, {"name": "Twin"}]}]})");
  const auto twins = assets().Load<Template>("Twins");
  ASSERT_TRUE(twins);
  GameObject* copy = twins->Instantiate(scene());
  EXPECT_EQ(copy->GetComponents<Probe>().size(), 2u);
  EXPECT_EQ(copy->transform().childCount(), 2);
}

// One faulty component and the error it must cause. The title ends up in the test's name, so it
// must be unique and hold only letters and digits.
struct BrokenCase {
  const char* title;
  const char* component;  // the Probe's JSON, put into a template
  const char* expected;   // part of the error, after the file and the path
};

class BrokenTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, IsRefusedWithTheFileAndTheFieldPath) {
  const BrokenCase& broken = GetParam();
  // `component` is a complete JSON object here, placed as the only entry in the child's list. The
  // child sits one level down so that the error has to give a path with a parent in it.
  WriteFile(
      "Broken.template.json", std::string(R"({"objects": [{"name": "Root", "children": [{"name": "Child",
      "components": [)") + broken.component +
                                  "]}]}]}");
  EXPECT_FALSE(assets().Load<Template>("Broken"));
  EXPECT_TRUE(ErrorMentions("Broken.template.json: Root/Child > "))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
  EXPECT_TRUE(ErrorMentions(broken.expected)) << ::testing::PrintToString(LogLines(LogLevel::Error));
  // The refused template was never instantiated, so the check itself must not have left objects
  // behind.
  EXPECT_EQ(scene().objects().size(), 0u);
}

// Besides wrong names and types, the cases test the edges of number ranges: 9999999999 is too
// large for a 32-bit int, while -1e39 and 1e300 are valid doubles beyond a float's limit of about
// 3.4e38. The range is checked wherever a float is read: fields, vectors, colours, quaternions and
// call arguments. A reference can fail in two ways, with no object at the path or with an object
// that lacks the component. A name that climbs out with ".." gets a different error from one that
// is merely missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplateTest,
    ::testing::Values(
        BrokenCase{"UnknownComponent", R"({"type": "Nope"})", "Nope: unknown component type"},
        BrokenCase{"UnknownField", R"({"type": "Probe", "cuont": 1})", "Probe.cuont: unknown field of Probe"},
        BrokenCase{"WrongType", R"({"type": "Probe", "count": "seven"})",
                   "Probe.count: expected a whole number"},
        BrokenCase{"OutOfRange", R"({"type": "Probe", "count": 9999999999})",
                   "Probe.count: the number is out of"},
        BrokenCase{"BadEnum", R"({"type": "Probe", "mood": "Sad"})", "Probe.mood: expected a Mood by name"},
        BrokenCase{"BadVector", R"({"type": "Probe", "offset": [1, 2]})",
                   "Probe.offset: expected a list of 3"},
        BrokenCase{"BadColour", R"({"type": "Probe", "tint": "#GG0000"})", "Probe.tint: expected a colour"},
        BrokenCase{"DanglingReference", R"({"type": "Probe", "target": "Root/Nobody"})",
                   "Probe.target: no object at 'Root/Nobody'"},
        BrokenCase{"ReferenceWithoutComponent", R"({"type": "Probe", "other": "Root"})",
                   "Probe.other: the object 'Root' has no Probe"},
        BrokenCase{"ListItem", R"({"type": "Probe", "ranges": [{"min": 1}, {"min": true}]})",
                   "Probe.ranges[1].min: expected a number"},
        BrokenCase{"MissingAsset", R"({"type": "Probe", "spawn": "Stickers/Dog"})",
                   "Probe.spawn: no template named 'Stickers/Dog'"},
        BrokenCase{"RefusedAssetName", R"({"type": "Probe", "spawn": "../secret"})",
                   "Probe.spawn: refused the template name '../secret'"},
        // Past a float's range the conversion itself is undefined.
        BrokenCase{"HugeFloat", R"({"type": "Probe", "speed": 1e300})", "Probe.speed: the number is out of"},
        BrokenCase{"HugeVector", R"({"type": "Probe", "offset": [0, -1e39, 0]})",
                   "Probe.offset: expected a list of 3 numbers, each within a float's range"},
        BrokenCase{"HugeColour", R"({"type": "Probe", "tint": [1, 1, 1e300]})",
                   "Probe.tint: expected a list"},
        BrokenCase{"HugeQuaternion", R"({"type": "Probe", "turn": {"x": 1e300, "y": 0, "z": 0, "w": 1}})",
                   "Probe.turn: expected Euler angles"},
        BrokenCase{"HugeArgument",
                   R"({"type": "Probe", "poked": [{"target": "Root/Child", "call": "Scale", "arg": 1e300}]})",
                   "Probe.Scale takes a number"}),
    [](const auto& info) { return std::string(info.param.title); });

// Each of the three fields is wrong in its own way: 1.5 is not whole, "fast" is not a number and a
// Mood must be given by name. Reading goes on after an error, so one load lists them all.
TEST_F(TemplateTest, ReportsEveryProblemOfAFileNotOnlyTheFirst) {
  WriteFile("Many.template.json", R"({"objects": [{"name": "M", "components": [
      {"type": "Probe", "count": 1.5, "speed": "fast", "mood": 2}]}]})");
  EXPECT_FALSE(assets().Load<Template>("Many"));
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 3u);
}

// The first file fails as JSON because of its double comma. The second parses but has two top
// objects, and Instantiate returns a single one; a scene file may hold several.
TEST_F(TemplateTest, InvalidJsonAndWrongShapesAreRefused) {
  WriteFile("Bad.template.json", R"({"objects": [ {"name": "A",, } ]})");
  WriteFile("Two.template.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  EXPECT_FALSE(assets().Load<Template>("Bad"));
  EXPECT_TRUE(ErrorMentions("Bad.template.json is not valid JSON"));
  EXPECT_FALSE(assets().Load<Template>("Two"));
  EXPECT_TRUE(ErrorMentions("Two.template.json: a template holds exactly one top object"));
}

// The file names itself as a child's template, so loading it asks for it again before the first
// load is done. That has to be noticed during the load, or it would never end.
TEST_F(TemplateTest, ATemplateThatContainsItselfIsRefusedWithoutRecursingForever) {
  WriteFile("Loop.template.json", R"({"objects": [{"name": "L", "children": [{"template": "Loop"}]}]})");
  EXPECT_FALSE(assets().Load<Template>("Loop"));
  EXPECT_TRUE(ErrorMentions("'Loop' refers to itself"));
}

// Loading checks types, fields and references, yet the scene stays empty until Instantiate is
// called.
TEST_F(TemplateTest, CheckingATemplateWakesNothing) {
  WriteFile("Counter.template.json", R"({"objects": [{"name": "C", "components": [{"type": "Probe"}]}]})");
  ASSERT_TRUE(assets().Load<Template>("Counter"));
  EXPECT_EQ(scene().objects().size(), 0u);
}

// Top objects of a scene keep their plain names, without "(Clone)", so Find works with the names
// from the file. References may also go from one top object to another, as Room's does to Camera.
TEST_F(TemplateTest, ASceneFileBuildsAllItsTopObjectsWithoutRenaming) {
  WriteFile("Scenes/Main.scene.json", R"({"objects": [{"name": "Camera"},
      {"name": "Room", "components": [{"type": "Probe", "target": "Camera"}]}]})");
  ASSERT_TRUE(SceneFile::LoadInto("Scenes/Main", scene()));
  ASSERT_NE(scene().Find("Camera"), nullptr);
  EXPECT_EQ(scene().Find("Room")->GetComponent<Probe>()->target.get(), scene().Find("Camera"));
}

// Two errors are expected: the one that names the field, and a second that names the scene which
// did not load.
TEST_F(TemplateTest, ASceneThatFailsToLoadBuildsNothingAndSaysWhy) {
  WriteFile("Scenes/Main.scene.json",
            R"({"objects": [{"name": "Room", "components": [{"type": "Probe", "x": 1}]}]})");
  EXPECT_FALSE(SceneFile::LoadInto("Scenes/Main", scene()));
  EXPECT_EQ(scene().objects().size(), 0u);
  EXPECT_TRUE(ErrorMentions("Main.scene.json: Room > Probe.x: unknown field of Probe"));
  EXPECT_TRUE(ErrorMentions("The scene 'Scenes/Main' did not load"));
}

}  // namespace
}  // namespace Engine::Testing
