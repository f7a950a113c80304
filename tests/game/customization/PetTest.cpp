/*
 * Checks that a pet answers a pointer press with one of its numbered animator reactions, picked at
 * random, and that only taps on its own colliders count. The fixture builds the camera, pet and
 * lamp; tests then press the pet directly or tap a world point through the camera, and read the
 * result from the clip the animator is playing.
 */
#include "game/customization/Pet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

// A pet model in front of the camera: a body with a box collider and a head child with its own, an
// animator with the three click reactions, and a box beside it that is not the pet.
class PetTest : public EngineFixture {
 protected:
  PetTest() {
    GameObject* eye = scene().CreateObject("Main Camera");
    eye->transform().localPosition = vec3(0, 0, -5);
    eye->AddComponent<Camera>();
    Scene::ConstructionScope scope(scene());
    GameObject* model = scene().CreateObject("Pet_1");
    model->AddComponent<BoxCollider>();
    GameObject* head = scene().CreateObject("Head", &model->transform());
    head->transform().localPosition = vec3(0, 1, 0);
    head->AddComponent<BoxCollider>()->size = vec3(0.6f);
    animator = model->AddComponent<Animator>();
    for (int i = 1; i <= 3; ++i) {
      auto clip = std::make_shared<AnimationClip>();
      // Clip and trigger share a name, Clicked_1 to Clicked_3, so the clip playing tells which
      // trigger fired.
      clip->clipName = Pet::kClickedTrigger + std::to_string(i);
      animator->triggers.push_back({clip->clipName, clip});
    }
    pet = model->AddComponent<Pet>();
    GameObject* other = scene().CreateObject("Lamp");
    other->transform().localPosition = vec3(2, 0, 0);
    other->AddComponent<BoxCollider>();
  }

  std::string Playing() const { return animator->currentClip() ? animator->currentClip()->clipName : "none"; }

  // This overload hides the base class's Tap, so the call has to name EngineFixture.
  void Tap(vec3 world) { EngineFixture::Tap(vec2(Camera::main()->WorldToScreenPoint(world))); }

  Pet* pet = nullptr;
  Animator* animator = nullptr;
};

TEST_F(PetTest, FindsItsAnimatorAndEachReactionComesUpAtRandom) {
  EXPECT_EQ(pet->GetAnimator(), animator);
  std::map<std::string, int> fired;
  for (int i = 0; i < 300; ++i) {
    pet->OnPointerDown();
    ++fired[Playing()];
  }
  // A press that played nothing would add "none" as a fourth key and fail here.
  ASSERT_EQ(fired.size(), 3u);
  for (const auto& [name, count] : fired) {
    EXPECT_TRUE(name == "Clicked_1" || name == "Clicked_2" || name == "Clicked_3") << name;
    // An even pick gives about 100 of the 300 presses to each, so 60 leaves wide room for chance.
    EXPECT_GT(count, 60) << name;
  }
}

TEST_F(PetTest, WithOneReactionItIsAlwaysTheFirst) {
  pet->clickAnimationsCount = 1;
  for (int i = 0; i < 20; ++i) {
    pet->OnPointerDown();
    EXPECT_EQ(Playing(), "Clicked_1");
  }
}

TEST_F(PetTest, TapsOnTheModelOrItsChildrenReactAndTapsElsewhereDoNot) {
  // In order: the body, the head child, the lamp with its own collider, and empty space below.
  const struct {
    vec3 at;
    bool reacts;
  } cases[] = {{vec3(0), true}, {vec3(0, 1, 0), true}, {vec3(2, 0, 0), false}, {vec3(0, -3, 0), false}};
  for (const auto& c : cases) {
    // Without this, a clip started by an earlier row could pass for a reaction to this tap.
    animator->SetEnabled(false);  // stops what plays
    animator->SetEnabled(true);
    Tap(c.at);
    EXPECT_EQ(Playing() != "none", c.reacts) << c.at.x << "," << c.at.y;
  }
}

TEST_F(PetTest, APetWithoutAnAnimatorWarnsOnceAndTapsDoNothing) {
  GameObject* bare = scene().CreateObject("Pet_2");
  Pet* lonely = bare->AddComponent<Pet>();
  EXPECT_TRUE(Logged(LogLevel::Warning,
                     "Pet 'Pet_2' has no Animator: taps on it do nothing; add one with Clicked_ triggers"));
  lonely->OnPointerDown();
  // Still one after the press, so the tap itself adds no warning.
  EXPECT_EQ(LogLines(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
