#include "app/RoomPet.h"

#include "game/customization/SkinNames.h"

namespace {

constexpr float kPetScale = 0.3f;  // pets are modelled about 1.2 tall: about half the table's height

}  // namespace

ObjectSkinner* BuildRoomPet(Engine::Scene& scene) {
  Engine::GameObject* room = scene.Find("Room1");
  Engine::GameObject* spot = scene.CreateObject("PetSpot", room ? &room->transform() : nullptr);
  // On the table's far left corner, clear of the sticker sheet, turned a little towards the camera:
  // it keeps the player company while peeling and shows in the home view.
  spot->transform().localPosition = Engine::vec3(-0.72f, 0.74f, -0.28f);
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
