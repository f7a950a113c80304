#include "app/RoomPet.h"

#include "game/customization/SkinNames.h"

namespace {

constexpr float kPetScale = 0.36f;  // pets are modelled about 1.2 tall: a little over half the table

}  // namespace

ObjectSkinner* BuildRoomPet(Engine::Scene& scene) {
  Engine::GameObject* room = scene.Find("Room1");
  Engine::GameObject* spot = scene.CreateObject("PetSpot", room ? &room->transform() : nullptr);
  // On the floor at the table's left, turned a little towards the home camera.
  spot->transform().localPosition = Engine::vec3(-1.3f, 0, -0.55f);
  spot->transform().localRotation = Engine::Euler(0, 20, 0);
  spot->transform().localScale = Engine::vec3(kPetScale);
  auto* skinner = spot->AddComponent<ObjectSkinner>();
  skinner->objectID = "RoomPet";
  skinner->skinsPath = "Pets";
  const int pet = SkinNames::SavedPet();
  skinner->defaultSkin = SkinNames::Pet(pet);
  // No pet wears no model at all.
  skinner->autoLoadSavedSkin = pet > 0;
  return skinner;
}
