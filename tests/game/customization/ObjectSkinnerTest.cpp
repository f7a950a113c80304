#include "game/customization/ObjectSkinner.h"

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
  EXPECT_EQ(skinner->CurrentSkin(), nullptr);
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_EQ(skinner->CurrentSkin()->name, "Pen_3");
  EXPECT_EQ(skinner->CurrentSkin()->transform().parent(), &skinner->transform());
  EXPECT_EQ(changes, 1);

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
  EXPECT_EQ(skinner->CurrentSkin(), before);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Couldn't load the skin."));
}

TEST_F(ObjectSkinnerTest, ClearingLetsTheSameSkinLoadAgain) {
  ObjectSkinner* skinner = MakeSkinner("Pen");
  skinner->ClearSkin();  // nothing on: nothing happens
  skinner->LoadSkin("Pen_0");
  Settle();
  Ref<GameObject> first(skinner->CurrentSkin());
  skinner->ClearSkin();
  EXPECT_EQ(skinner->CurrentSkin(), nullptr);
  skinner->LoadSkin("Pen_0");
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_FALSE(first);  // the old model is gone
  EXPECT_EQ(skinner->transform().childCount(), 1);
}

TEST_F(ObjectSkinnerTest, TheSavedSkinLoadsWhenFirstActive) {
  store().SetString("PEN_SKIN", "Pen_3");
  ObjectSkinner* skinner = MakeSkinner("Pen");
  skinner->autoLoadSavedSkin = true;
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_EQ(skinner->CurrentSkin()->name, "Pen_3");
}

TEST_F(ObjectSkinnerTest, ASavedSkinOfTheWrongTypeIsNamedAndTheDefaultShows) {
  store().SetInt("PEN_SKIN", 3);
  ObjectSkinner* skinner = MakeSkinner("Pen");
  skinner->autoLoadSavedSkin = true;
  Settle();
  ASSERT_NE(skinner->CurrentSkin(), nullptr);
  EXPECT_EQ(skinner->CurrentSkin()->name, "Pen_0");
  EXPECT_TRUE(Mentions(LogLevel::Warning, "PEN_SKIN"));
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
  EXPECT_EQ(group->CurrentSkin(), nullptr);
  group->LoadSkin("Pen_3");
  Settle();
  EXPECT_EQ(memberEvents, 3);
  EXPECT_EQ(groupEvents, 1);
  for (const auto& member : group->objectSkinners) EXPECT_EQ(member->CurrentSkin()->name, "Pen_3");
  EXPECT_NE(group->objectSkinners[0]->CurrentSkin(), group->objectSkinners[1]->CurrentSkin());
}

}  // namespace
}  // namespace Engine::Testing
