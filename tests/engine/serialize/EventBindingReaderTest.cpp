// Event fields of content files: the calls they list run on their targets when the event fires, and
// every wrong binding is refused with the file and the field's path.
#include "engine/serialize/EventBindingReader.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/serialize/ContentProbe.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

// Gives each test a content folder and scene in which the component types are already known. Tests
// write a scene file, load it, fire events and then read what the target's Probe recorded.
class EventBindingReaderTest : public ContentFixture {
 protected:
  // A scene file names its components by registered type, so both groups must be in the registry
  // before the first load. The test framework makes a new fixture for each test, so this runs many
  // times against the same global registry.
  EventBindingReaderTest() {
    Probe::Register();
    RegisterUiTypes(TypeRegistry::Global());
  }

  // Loads a scene of a "Target" object with a Probe and a "Caller" whose Probe has `callerFields`.
  bool LoadCaller(const std::string& callerFields) {
    // `callerFields` is pasted in as raw JSON members right after the type, so it needs no braces
    // around it and no comma at its end: `"poked": []` is a whole argument.
    WriteFile("Scenes/Calls.scene.json", R"({"objects": [
        {"name": "Target", "components": [{"type": "Probe"}]},
        {"name": "Caller", "components": [{"type": "Probe", )" +
                                             callerFields + "}]}]}");
    // The scene goes by its path without the ending: "Scenes/Calls" is read from
    // Scenes/Calls.scene.json.
    return SceneFile::LoadInto("Scenes/Calls", scene());
  }
  // Both look-ups are dereferenced unchecked, so call this only after a load that succeeded, with
  // the path of an object that carries a Probe.
  Probe& Component(const std::string& path) { return *scene().Find(path)->GetComponent<Probe>(); }
};

// Covers each argument kind a Probe method takes: none, a whole number, a number and a string.
// Only the Scale call names its component; the others are matched by method name, which works
// because each object here has a single component with that method.
TEST_F(EventBindingReaderTest, EachCallRunsWithItsArgumentWhenTheEventFires) {
  ASSERT_TRUE(LoadCaller(R"("poked": [
      {"target": "Target", "call": "Poke"}, {"target": "Target", "call": "Add", "arg": 3},
      {"target": "Target", "component": "Probe", "call": "Scale", "arg": 0.5},
      {"target": "Target", "call": "Say", "arg": "hi"}, {"target": "Caller", "call": "Poke"}],
      "counted": [{"target": "Target", "call": "Add", "arg": 10}])"))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
  Probe& target = Component("Target");
  EXPECT_EQ(target.pokes, 0) << "nothing runs before the event fires";
  Component("Caller").poked.Invoke();
  Component("Caller").poked.Invoke();
  // The event's own 99 is dropped and the file's 10 is passed, so Add raises the total by 10.
  Component("Caller").counted.Invoke(99);
  EXPECT_EQ(target.pokes, 2);
  // `poked` fired twice with 3 and `counted` once with 10, which makes 16; 99 would show here if
  // the event's argument leaked through.
  EXPECT_EQ(target.total, 3 + 3 + 10);
  EXPECT_FLOAT_EQ(target.factorSeen, 0.5f);
  EXPECT_EQ(target.said, "hi");
  // The last call in the list targets the Caller itself, so its own count rises while the Target's
  // stays separate.
  EXPECT_EQ(Component("Caller").pokes, 2);
}

// Add is registered on Probe alone, so the binding has to look through the inherited methods of
// DerivedProbe and still run on the derived object.
TEST_F(EventBindingReaderTest, InheritedMethodsAreCalledOnTheDerivedComponent) {
  WriteFile("Scenes/Derived.scene.json", R"({"objects": [
      {"name": "Target", "components": [{"type": "DerivedProbe"}]},
      {"name": "Caller", "components": [{"type": "Probe", "poked": [{"target": "Target", "call": "Add", "arg": 4}]}]}]})");
  ASSERT_TRUE(SceneFile::LoadInto("Scenes/Derived", scene()));
  scene().Find("Caller")->GetComponent<Probe>()->poked.Invoke();
  EXPECT_EQ(scene().Find("Target")->GetComponent<DerivedProbe>()->total, 4);
}

TEST_F(EventBindingReaderTest, AButtonOfASceneFileRunsItsCallsOnATapAndItsHoldCalls) {
  // The button is given a size but no position, and the press at (270, 480) is the middle of this
  // 540 by 960 screen.
  Screen::Set(540, 960);
  WriteFile("Scenes/Button.scene.json", R"({"objects": [
      {"name": "Target", "components": [{"type": "Probe"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "PlayBTN", "components": [
          {"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "Target", "call": "Poke"}],
           "onPressed": [{"target": "Target", "call": "Add", "arg": 1}],
           "onReleased": [{"target": "Target", "call": "Add", "arg": 100}]}]}]}]})");
  ASSERT_TRUE(SceneFile::LoadInto("Scenes/Button", scene()))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
  Step();
  Press({270, 480});
  Step();
  // The two hold calls add different amounts, so the total tells which ran: 1 after the press
  // means that onPressed ran once and onReleased has not run yet.
  EXPECT_EQ(Component("Target").total, 1);
  Release({270, 480});
  Step();
  // Letting go over the button completes the tap: onClick pokes once and onReleased adds 100 to
  // the 1 from before.
  EXPECT_EQ(Component("Target").pokes, 1);
  EXPECT_EQ(Component("Target").total, 101);
}

// One wrong binding and the message it must give. The title becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct BrokenCall {
  const char* title;
  const char* field;     // the Caller's Probe fields
  const char* expected;  // part of the error, after the file and the path
};

class BrokenCallTest : public EventBindingReaderTest, public ::testing::WithParamInterface<BrokenCall> {};

TEST_P(BrokenCallTest, IsRefusedWithTheFileAndTheFieldPath) {
  const BrokenCall& broken = GetParam();
  EXPECT_FALSE(LoadCaller(broken.field));
  // The file and object are the same for all cases, so `expected` starts at the component, as in
  // "Probe.poked[0]: ...", and may stop partway through the message.
  EXPECT_TRUE(ErrorMentions(std::string("Calls.scene.json: Caller > ") + broken.expected))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
  // The Target is valid by itself, yet one bad call in the Caller must keep it out of the scene
  // too.
  EXPECT_EQ(scene().objects().size(), 0u);
}

// The cases go from the shape of the list through target, method and component to the argument.
// The whole number 9999999999 is refused because it is past the 2147483647 that a 32-bit int
// holds, and 1.5 because it is not rounded for Add.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCallTest,
    ::testing::Values(
        BrokenCall{"NotAList", R"("poked": {"target": "Target", "call": "Poke"})",
                   "Probe.poked: expected a list of calls"},
        BrokenCall{"UnknownTarget", R"("poked": [{"target": "Nobody", "call": "Poke"}])",
                   "Probe.poked[0]: no object at 'Nobody'"},
        BrokenCall{
            "UnknownMethod", R"("poked": [{"target": "Target", "call": "Pokes"}])",
            "Probe.poked[0]: no component of 'Target' has a method 'Pokes' registered (Probe: Poke, Add"},
        BrokenCall{
            "UnknownMethodOfNamedComponent",
            R"("poked": [{"target": "Target", "component": "Probe", "call": "Quit"}])",
            "Probe.poked[0]: Probe has no method 'Quit' registered; its methods are: Poke, Add, Scale, Say"},
        BrokenCall{"UnknownComponentType",
                   R"("poked": [{"target": "Target", "component": "Nope", "call": "Poke"}])",
                   "Probe.poked[0]: unknown component type 'Nope'"},
        BrokenCall{"ComponentNotOnTarget",
                   R"("poked": [{"target": "Target", "component": "DerivedProbe", "call": "Poke"}])",
                   "Probe.poked[0]: the object 'Target' has no DerivedProbe"},
        BrokenCall{"MissingCall", R"("poked": [{"target": "Target"}])",
                   "Probe.poked[0]: a call needs \"call\""},
        BrokenCall{"UnknownKey", R"("poked": [{"target": "Target", "call": "Poke", "args": 1}])",
                   "Probe.poked[0]: unknown key 'args' of a call"},
        BrokenCall{"ArgumentNotTaken", R"("poked": [{"target": "Target", "call": "Poke", "arg": 1}])",
                   "Probe.poked[0]: Probe.Poke takes no argument"},
        BrokenCall{"MissingArgument", R"("poked": [{"target": "Target", "call": "Add"}])",
                   "Probe.poked[0]: Probe.Add takes a whole number"},
        BrokenCall{"FractionForInt", R"("poked": [{"target": "Target", "call": "Add", "arg": 1.5}])",
                   "Probe.poked[0]: Probe.Add takes a whole number"},
        BrokenCall{"IntOutOfRange", R"("poked": [{"target": "Target", "call": "Add", "arg": 9999999999}])",
                   "Probe.poked[0]: Probe.Add takes a whole number"},
        BrokenCall{"StringForFloat", R"("poked": [{"target": "Target", "call": "Scale", "arg": "half"}])",
                   "Probe.poked[0]: Probe.Scale takes a number"},
        BrokenCall{"NumberForString", R"("poked": [{"target": "Target", "call": "Say", "arg": 2}])",
                   "Probe.poked[0]: Probe.Say takes a string"}),
    [](const auto& info) { return std::string(info.param.title); });

// DerivedProbe inherits Poke, so both components of the Target match and the method name no longer
// settles which is meant. The load fails instead of picking one of them.
TEST_F(EventBindingReaderTest, TwoComponentsWithTheMethodMustBeTold) {
  WriteFile("Scenes/Two.scene.json", R"({"objects": [
      {"name": "Target", "components": [{"type": "Probe"}, {"type": "DerivedProbe"}]},
      {"name": "Caller", "components": [{"type": "Probe", "poked": [{"target": "Target", "call": "Poke"}]}]}]})");
  EXPECT_FALSE(SceneFile::LoadInto("Scenes/Two", scene()));
  EXPECT_TRUE(
      ErrorMentions("Two.scene.json: Caller > Probe.poked[0]: several components of 'Target' have a "
                    "method 'Poke': say which with \"component\""));
}

}  // namespace
}  // namespace Engine::Testing
