/*
 * Checks in which order and in which frame a component's hooks are called as objects are created,
 * switched on and off, copied, destroyed and reloaded. Recorder components append each hook to one
 * global list, and Take hands that list over and empties it, so every comparison covers just the
 * calls since the previous Take. Awake and OnEnable come at once, within the call that causes
 * them, whereas Start, Update and the final destruction need a Step.
 */
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

// Lives outside the components, so that what they log in OnDestroy can still be read after they
// are gone.
std::vector<std::string> calls;

// Records every lifecycle hook as "name:Hook".
class Recorder : public ComponentOf<Recorder> {
 public:
  // AddComponent passes its arguments on to this constructor. A clone keeps the tag of its
  // original and logs under the same name.
  explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
  std::string tag;

 protected:
  void Awake() override { calls.push_back(tag + ":Awake"); }
  void OnEnable() override { calls.push_back(tag + ":OnEnable"); }
  void Start() override { calls.push_back(tag + ":Start"); }
  void Update() override { calls.push_back(tag + ":Update"); }
  void OnDisable() override { calls.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ":OnDestroy"); }
};

class LifecycleTest : public EngineFixture {
 protected:
  // The list is global and would otherwise carry calls over from the test before.
  LifecycleTest() { calls.clear(); }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CreationEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
  GameObject* object = scene().CreateObject("a");
  object->AddComponent<Recorder>("a");
  EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update"}));
  Step();
  EXPECT_EQ(Take(), (Calls{"a:Update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenFirstActivated) {
  GameObject* object = scene().CreateObject("a");
  object->SetActive(false);
  // Added to an inactive object, so not even Awake is called yet.
  object->AddComponent<Recorder>("a");
  Step();
  EXPECT_TRUE(Take().empty());
  object->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));
  object->SetActive(false);
  object->SetActive(true);
  // Awake isn't repeated: it belongs to the first activation only. Start is missing because no
  // frame has run since then.
  EXPECT_EQ(Take(), (Calls{"a:OnDisable", "a:OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
  GameObject* parent = scene().CreateObject("p");
  GameObject* child = scene().CreateObject("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; it is inactive only through its parent. That is why moving
  // it out is enough to enable it again.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (Calls{"c:OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty());
  // Re-parenting out from under the inactive parent re-enables it.
  child->transform().SetParent(nullptr);
  EXPECT_EQ(Take(), (Calls{"c:OnEnable"}));
}

TEST_F(LifecycleTest, ComponentEnabledFlagDrivesEnableAndDisable) {
  auto* recorder = scene().CreateObject("a")->AddComponent<Recorder>("a");
  Take();
  // Disabled before its first frame, so Start is still owed. The Step below calls nothing, and
  // Start comes in the first frame after enabling.
  recorder->SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Calls{"a:OnDisable"}));
  recorder->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Calls{"a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* object = scene().CreateObject("a");
  object->AddComponent<Recorder>("a");
  // A Ref doesn't keep its object alive; it turns empty once the object is destroyed, where a
  // plain pointer would dangle.
  Ref<GameObject> ref(object);
  Step();
  Take();
  Destroy(object);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(Take().empty());
  Step();
  // Marked objects get no more updates; they are disabled and destroyed at the end of the frame.
  EXPECT_EQ(Take(), (Calls{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(scene().Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndClearsTheirReferences) {
  GameObject* parent = scene().CreateObject("p");
  GameObject* child = scene().CreateObject("c", &parent->transform());
  Ref<Recorder> component(child->AddComponent<Recorder>("c"));
  Take();
  // Only the parent is marked, yet the child's component gets its OnDisable and OnDestroy as well,
  // and the Ref to it is cleared.
  Destroy(parent);
  Step();
  EXPECT_EQ(Take(), (Calls{"c:OnDisable", "c:OnDestroy"}));
  EXPECT_FALSE(component);
  EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* object = scene().CreateObject("a");
  Recorder* first = object->AddComponent<Recorder>("first");
  object->AddComponent<Recorder>("second");
  Take();
  Destroy(first);
  EXPECT_EQ(object->GetComponent<Recorder>()->tag, "second");  // a dying component is not found
  Step();
  // The second component has its normal frame before the first is removed at the end. The first
  // was marked before any frame, so it never gets Start or Update, but it is still disabled and
  // destroyed in order.
  EXPECT_EQ(Take(), (Calls{"second:Start", "second:Update", "first:OnDisable", "first:OnDestroy"}));
  EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeWakesItOnceBuiltAndAddsTheCloneSuffix) {
  GameObject* original = scene().CreateObject("Cat");
  original->layer = 9;
  original->AddComponent<Recorder>("cat");
  GameObject* paper = scene().CreateObject("Paper", &original->transform());
  paper->AddComponent<Recorder>("paper");
  paper->transform().localPosition = vec3(0, -0.1f, 0);
  Take();

  GameObject* copy = scene().Instantiate(*original);
  // The hooks run parent first, with both of its calls before the child's. The tags are those of
  // the originals, whose own hooks were dropped by the Take above.
  EXPECT_EQ(Take(), (Calls{"cat:Awake", "cat:OnEnable", "paper:Awake", "paper:OnEnable"}));
  EXPECT_EQ(copy->name, "Cat(Clone)");
  // The suffix "(Clone)" has 7 characters: of the 10 in "Cat(Clone)" the first 3 remain.
  EXPECT_EQ(copy->name.substr(0, copy->name.size() - 7), "Cat");
  EXPECT_EQ(copy->layer, 9);
  Transform* copiedPaper = copy->transform().Find("Paper");
  ASSERT_NE(copiedPaper, nullptr);
  // The child is a new object too; the copy doesn't share it with the original.
  EXPECT_NE(copiedPaper, &paper->transform());
  EXPECT_FLOAT_EQ(copiedPaper->localPosition.y, -0.1f);
}

TEST_F(LifecycleTest, ComponentsAreFoundOnChildrenAndParents) {
  GameObject* root = scene().CreateObject("root");
  GameObject* child = scene().CreateObject("child", &root->transform());
  GameObject* hidden = scene().CreateObject("hidden", &root->transform());
  child->AddComponent<Recorder>("child");
  hidden->AddComponent<Recorder>("hidden");
  hidden->SetActive(false);
  EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "child");
  // Inactive objects are left out unless the argument is true, which is why the count is 1 here
  // and 2 below.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The search upwards begins with the object itself: the root has no Recorder, so this is the
  // child's own.
  EXPECT_EQ(child->GetComponentInParent<Recorder>()->tag, "child");
  EXPECT_EQ(scene().Find("root/hidden"), hidden);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAnUpdateStartOnTheNextFrame) {
  class Spawner : public ComponentOf<Spawner> {
   protected:
    void Update() override {
      // Awake and OnEnable run right here, inside the spawner's Update, but the new component sits
      // out the rest of this frame.
      if (!spawned) scene().CreateObject("late")->AddComponent<Recorder>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  scene().CreateObject("spawner")->AddComponent<Spawner>();
  Step();
  EXPECT_EQ(Take(), (Calls{"late:Awake", "late:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Calls{"late:Start", "late:Update"}));
}

// Asks for a reload in its first Update.
class Resetter : public ComponentOf<Resetter> {
 protected:
  // The flag belongs to this one component. A Resetter in the rebuilt scene would start with it
  // unset and ask again.
  void Update() override {
    if (!asked_) scene().RequestReload();
    asked_ = true;
  }

 private:
  bool asked_ = false;
};

// A reload asked for from inside the game lets the frame finish, then tears everything down and
// builds the scene again with the runtime's loader before the next frame runs.
TEST_F(LifecycleTest, AReloadAskedByTheGameRebuildsTheSceneBeforeTheNextFrame) {
  int builds = 0;
  // The runtime keeps the loader and calls it again for the reload, so the counter it refers to
  // must still be alive at that Step.
  runtime().SetSceneLoader([&builds](Scene& scene) {
    ++builds;
    GameObject* root = scene.CreateObject("Root");
    root->AddComponent<Recorder>("root" + std::to_string(builds));
    // Only the first build gets a Resetter, or every rebuilt scene would ask for yet another
    // reload.
    if (builds == 1) root->AddComponent<Resetter>();
  });
  runtime().LoadScene();
  Take();
  Step();
  EXPECT_EQ(Take(), (Calls{"root1:Start", "root1:Update"}));
  // The frame that asked has ended, and the request is still pending with the old scene in place.
  EXPECT_TRUE(scene().reloadRequested());
  Step();
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(scene().reloadRequested());
  // One Step does it all: the old scene is torn down, the loader builds the second, and its first
  // frame runs.
  EXPECT_EQ(Take(), (Calls{"root1:OnDisable", "root1:OnDestroy", "root2:Awake", "root2:OnEnable",
                           "root2:Start", "root2:Update"}));
  ASSERT_NE(scene().Find("Root"), nullptr);
  EXPECT_EQ(scene().Find("Root")->GetComponent<Resetter>(), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
