#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class Helper : public ComponentOf<Helper> {};

// Makes its helper on demand, also from OnDisable (as UI elements do when a transition is cut short).
class LazyUser : public ComponentOf<LazyUser> {
 protected:
  void OnDisable() override {
    for (int i = 0; i < 8; ++i) gameObject().AddComponent<Helper>();
  }
};

TEST(DestroyHooksTest, AHookThatAddsComponentsWhileItsObjectIsDestroyedIsSafe) {
  Runtime runtime(RuntimeOptions{});
  GameObject* parent = runtime.scene().CreateObject("Parent");
  runtime.scene().CreateObject("Child", &parent->transform())->AddComponent<LazyUser>();
  parent->AddComponent<LazyUser>();
  runtime.scene().Destroy(parent);
  runtime.Step(1.0f / 60);
  EXPECT_EQ(runtime.scene().Find("Parent"), nullptr);
  runtime.scene().CreateObject("Other")->AddComponent<LazyUser>();
  runtime.scene().Clear();
  EXPECT_TRUE(runtime.scene().objects().empty());
}

}  // namespace
}  // namespace Engine::Testing
