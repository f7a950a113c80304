/*
 * Tests the enter and exit calls sent to 3D objects under the pointer. PointAt moves the pointer
 * and runs a frame, in which the event system updates the set of objects it tracks on the camera's
 * ray; Receiver writes the resulting calls to the journal in order. With detectMultipleObjects off
 * the nearest object counts, and with it on several do, up to a limit.
 */
#include "kit/utilities/input/KeloPointerEventSystem3D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "kit/utilities/input/IKeloPointerEnter.h"
#include "kit/utilities/input/IKeloPointerExit.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

// Receivers are made by AddComponent without arguments, so they reach the running test's list
// through this pointer, which the fixture sets and clears.
std::vector<std::string>* journal = nullptr;

class Receiver : public Engine::ComponentOf<Receiver>, public IKeloPointerEnter, public IKeloPointerExit {
 public:
  void OnKeloPointerEnter() override { journal->push_back("enter " + gameObject().name); }
  void OnKeloPointerExit() override { journal->push_back("exit " + gameObject().name); }
};

class PointerEvents3DTest : public Engine::Testing::EngineFixture {
 protected:
  PointerEvents3DTest() {
    journal = &calls;
    Engine::Screen::Set(540, 960);
    Engine::GameObject* camera = scene().CreateObject("camera");
    camera->AddComponent<Engine::Camera>();
    // The camera looks along +z from here, so a box with a smaller z is nearer to it.
    camera->transform().SetPosition({0, 0, -10});
  }
  ~PointerEvents3DTest() override { journal = nullptr; }

  // A box on the camera's axis at depth z, and one off to the side at x = 50.
  Engine::GameObject* Box(const std::string& name, float z, bool receiver = true) {
    Engine::GameObject* box = scene().CreateObject(name);
    box->transform().SetPosition({0, 0, z});
    box->AddComponent<Engine::BoxCollider>();
    if (receiver) box->AddComponent<Receiver>();
    return box;
  }

  KeloPointerEventSystem3D* System(bool multiple) {
    Engine::Scene::ConstructionScope scope(scene());
    auto* system = scene().CreateObject("events")->AddComponent<KeloPointerEventSystem3D>();
    // Set inside the scope, before the component wakes.
    system->detectMultipleObjects = multiple;
    return system;
  }

  void PointAt(Engine::vec2 pixel) {
    Move(pixel);
    Step();
  }

  const Engine::vec2 centre{270, 480};
  // The ray through this pixel misses the boxes, so pointing here leaves them.
  const Engine::vec2 corner{5, 5};
  std::vector<std::string> calls;
};

TEST_F(PointerEvents3DTest, SingleModeFollowsTheNearestObject) {
  Box("near", 0);
  Box("far", 5);
  System(false);
  PointAt(centre);
  // A second frame on the same object must not send another enter.
  PointAt(centre);
  EXPECT_EQ(calls, std::vector<std::string>{"enter near"});
  scene().Find("near")->SetActive(false);
  PointAt(centre);
  PointAt(corner);
  // The old object's exit comes before the new one's enter.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter near", "exit near", "enter far", "exit far"}));
}

TEST_F(PointerEvents3DTest, MultipleModeTracksUpToTheLimitAndEntersOnce) {
  Box("a", 0);
  Box("b", 3);
  Box("c", 6);
  System(true);
  PointAt(centre);
  PointAt(centre);
  PointAt(centre);
  // c is on the ray too but comes after the limit of two, and further frames do not let it in.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter a", "enter b"}));
  PointAt(corner);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter a", "enter b", "exit a", "exit b"}));
}

TEST_F(PointerEvents3DTest, AnObjectThatLeavesTheRayExitsWhileOthersStay) {
  Box("a", 0);
  Box("b", 3);
  System(true);
  PointAt(centre);
  scene().Find("a")->SetActive(false);
  PointAt(centre);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter a", "enter b", "exit a"}));
}

TEST_F(PointerEvents3DTest, ObjectsWithoutReceiversAreTrackedQuietly) {
  Box("plain", 0, false);
  KeloPointerEventSystem3D* system = System(true);
  PointAt(centre);
  EXPECT_TRUE(calls.empty());
  // Tracking does not depend on a receiver; there is just nobody to call.
  EXPECT_EQ(system->curHoveredObjects().size(), 1u);
}

}  // namespace
}  // namespace KeloUtilities
