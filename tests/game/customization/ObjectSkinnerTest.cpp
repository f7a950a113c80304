/*
 * Runs ObjectSkinner, alone and under a GroupObjectSkinner, against two small pen templates, and
 * checks which model ends up worn, which events fire and what is logged. The fixture writes the
 * templates before a test makes its skinner. Loads finish on later frames, so a test asks for a
 * skin or sets the auto-load flag, calls Settle, and only then expects a new model. Saved skins
 * come from the store under PEN_SKIN, which the tests write before making the skinner.
 */
#include "game/customization/ObjectSkinner.h"

#include <algorithm>

#include "game/customization/GroupObjectSkinner.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

class ObjectSkinnerTest : public ContentFixture {
 protected:
  ObjectSkinnerTest() {
    for (const char* name : {"Pen_0", "Pen_3"}) {
      WriteFile(std::string("PenSkins/") + name + ".template.json",
                std::string(R"({"objects": [{"name": ")") + name + R"(", "children": [{"name": "Tip"}]}]})");
    }
  }

  ObjectSkinner* MakeSkinner(const std::string& name, bool controlledByGroup = false) {
    GameObject* pen = scene().CreateObject(name);
    // Inactive while the fields are filled in, so that activation finds the folder, the ID and the
    // default already set.
    pen->SetActive(false);
    auto* skinner = pen->AddComponent<ObjectSkinner>();
    skinner->skinsPath = "PenSkins";
    skinner->objectID = "PEN";
    skinner->defaultSkin = "Pen_0";
    skinner->controlledByGroup = controlledByGroup;
    pen->SetActive(true);
    return skinner;
  }

  // Frames until the asynchronous loads are done.
  void Settle() { Step(1.0f / 60, 5); }
};

TEST_F(ObjectSkinnerTest, LoadsTheSkinOnALaterFrameNamedAsTheSkin) {
  ObjectSkinner* skinner = MakeSkinner("Pen");
  int changes = 0;
  skinner->OnSkinChanged.AddListener([&] { ++changes; });
  skinner->LoadSkin("Pen_3");
  // No frame has run since the call, so a load that finished inside LoadSkin would fail here.
  EXPECT_EQ(skinner->CurrentSkin(), nullptr);
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_EQ(skinner->CurrentSkin()->name, "Pen_3");
  EXPECT_EQ(skinner->CurrentSkin()->transform().parent(), &skinner->transform());
  EXPECT_EQ(changes, 1);

  // Asking for the skin already worn must log a message and raise no second event.
  skinner->LoadSkin("Pen_3");
  Settle();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Logged(LogLevel::Message, "No need to load the skin again."));
}

TEST_F(ObjectSkinnerTest, AMissingSkinKeepsTheCurrentOne) {
  ObjectSkinner* skinner = MakeSkinner("Pen");
  skinner->LoadSkin("Pen_0");
  Settle();
  GameObject* before = skinner->CurrentSkin();
  skinner->LoadSkin("Pen_99");
  Settle();
  // Compares the object itself, so putting a fresh copy of Pen_0 in its place would fail too.
  EXPECT_EQ(skinner->CurrentSkin(), before);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Couldn't load the skin."));
}

TEST_F(ObjectSkinnerTest, ClearingLetsTheSameSkinLoadAgain) {
  ObjectSkinner* skinner = MakeSkinner("Pen");
  skinner->ClearSkin();  // nothing on: nothing happens
  skinner->LoadSkin("Pen_0");
  Settle();
  // The Ref tests false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> first(skinner->CurrentSkin());
  skinner->ClearSkin();
  EXPECT_EQ(skinner->CurrentSkin(), nullptr);
  skinner->LoadSkin("Pen_0");
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_FALSE(first);  // the old model is gone
  // One child means the cleared model did not stay beside the new one.
  EXPECT_EQ(skinner->transform().childCount(), 1);
}

TEST_F(ObjectSkinnerTest, TheSavedSkinLoadsWhenFirstActive) {
  store().SetString("PEN_SKIN", "Pen_3");
  ObjectSkinner* skinner = MakeSkinner("Pen");
  // Set after MakeSkinner has activated the object, and it still counts: the flag has to be read
  // during the frames that Settle runs.
  skinner->autoLoadSavedSkin = true;
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_EQ(skinner->CurrentSkin()->name, "Pen_3");
}

TEST_F(ObjectSkinnerTest, ASavedSkinOfTheWrongTypeIsNamedAndTheDefaultShows) {
  // An integer sits where the skin's name is expected as text.
  store().SetInt("PEN_SKIN", 3);
  ObjectSkinner* skinner = MakeSkinner("Pen");
  skinner->autoLoadSavedSkin = true;
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_EQ(skinner->CurrentSkin()->name, "Pen_0");
  EXPECT_TRUE(Mentions(LogLevel::Warning, "PEN_SKIN"));
}

struct StoredSkin {
  const char* stored;
  const char* wearing;
  bool warned;  // a warning names the key and the default
};

// The stored skin names a model of the skinner's own folder; anything else (a missing model, a path
// that leaves the folder, a path into another one) loads the default, with a warning naming the key.
TEST_F(ObjectSkinnerTest, AStoredSkinThatNamesNoModelFallsBackToTheDefault) {
  // Pets/../Pen_3 would resolve to a model that exists in the folder, yet it falls back too: the
  // stored text has to be a plain model name, not just lead to one.
  const StoredSkin cases[] = {
      {"Pen_3", "Pen_3", false},        {"Pen_99", "Pen_0", true},         {"../../save", "Pen_0", true},
      {"Pets/../Pen_3", "Pen_0", true}, {"PenSkins/Pen_3", "Pen_0", true}, {"", "Pen_0", true},
  };
  for (const StoredSkin& stored : cases) {
    // Each row runs twice, on a lone skinner and on a group with one member, since both must treat
    // a stored name alike.
    for (const bool group : {false, true}) {
      SCOPED_TRACE(std::string(stored.stored) + (group ? " (group)" : ""));
      scene().Clear();
      // The log keeps growing over the rows, so only warnings past this count belong to the
      // current one.
      const size_t warningsBefore = LogLines(LogLevel::Warning).size();
      store().SetString("PEN_SKIN", stored.stored);
      ObjectSkinner* skinner = MakeSkinner("Pen", group);
      if (group) {
        auto* pens = scene().CreateObject("Pens")->AddComponent<GroupObjectSkinner>();
        pens->skinsPath = "PenSkins";
        pens->objectID = "PEN";
        pens->defaultSkin = "Pen_0";
        pens->objectSkinners.emplace_back(skinner);
        // In a group the flag goes on the group, and the member is left to follow it.
        pens->autoLoadSavedSkin = true;
      } else {
        skinner->autoLoadSavedSkin = true;
      }
      Settle();
      ASSERT_NE(skinner->CurrentSkin(), nullptr);
      EXPECT_EQ(skinner->CurrentSkin()->name, stored.wearing);
      const std::vector<std::string> warnings = LogLines(LogLevel::Warning);
      // One line must hold both the key and the default. With no new warnings the range is empty
      // and the result is false, as the Pen_3 row expects.
      const bool warned = std::any_of(warnings.begin() + static_cast<std::ptrdiff_t>(warningsBefore),
                                      warnings.end(), [](const std::string& line) {
                                        return line.find("PEN_SKIN") != std::string::npos &&
                                               line.find("Pen_0") != std::string::npos;
                                      });
      EXPECT_EQ(warned, stored.warned);
      EXPECT_EQ(store().GetString("PEN_SKIN", ""), stored.stored) << "the stored text is left as it was";
    }
  }
}

TEST_F(ObjectSkinnerTest, AGroupPutsOneLoadOnEveryMember) {
  GameObject* groupObject = scene().CreateObject("Pens");
  auto* group = groupObject->AddComponent<GroupObjectSkinner>();
  group->skinsPath = "PenSkins";
  int memberEvents = 0, groupEvents = 0;
  for (const char* name : {"Pen A", "Pen B", "Pen C"}) {
    ObjectSkinner* member = MakeSkinner(name, true);
    member->autoLoadSavedSkin = true;  // a member of a group never loads by itself
    member->OnSkinChanged.AddListener([&] { ++memberEvents; });
    group->objectSkinners.emplace_back(member);
  }
  group->OnSkinChanged.AddListener([&] { ++groupEvents; });
  Settle();
  // The members' own flags are on but the group's was never set, so nothing has loaded yet.
  EXPECT_EQ(group->CurrentSkin(), nullptr);
  group->LoadSkin("Pen_3");
  Settle();
  EXPECT_EQ(memberEvents, 3);
  // The group reports once for the whole load, not once per member.
  EXPECT_EQ(groupEvents, 1);
  for (const auto& member : group->objectSkinners) EXPECT_EQ(member->CurrentSkin()->name, "Pen_3");
  // Members share the skin's name but not the model: each wears its own instance.
  EXPECT_NE(group->objectSkinners[0]->CurrentSkin(), group->objectSkinners[1]->CurrentSkin());
}

}  // namespace
}  // namespace Engine::Testing
