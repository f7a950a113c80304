#include "game/customization/SkinNames.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/StoredKeys.h"

std::string SkinNames::Pen(int index, int type) {
  return std::string("Pen_") + (type == kPremiumPenType ? "Premium_" : "") + std::to_string(index);
}

std::string SkinNames::Pet(int index) {
  return "Pet_" + std::to_string(index);
}

std::string SkinNames::SavedPen() {
  const Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
  const int type = store.GetInt(StoredKeys::SelectedPenSkinType, 0);
  const int index = store.GetInt(StoredKeys::SelectedPenSkin, 0);
  const int count = type == kPremiumPenType ? kPremiumPenSkinsCount : kPenSkinsCount;
  if ((type == 0 || type == kPremiumPenType) && index >= 0 && index < count) return Pen(index, type);
  Engine::Log::Error("The saved pen skin (type " + std::to_string(type) + ", index " + std::to_string(index) +
                     ") is not a shipped pen: showing Pen_0; choose a pen again on the customisation screen");
  return Pen(0, 0);
}

int SkinNames::SavedPet() {
  const int pet = Engine::KeyValueStore::Current().GetInt(StoredKeys::SelectedPet, 0);
  if (pet >= 0 && pet < kPetsCount) return pet;
  Engine::Log::Error("The saved pet " + std::to_string(pet) +
                     " is not a shipped pet: showing none; choose a pet again on the customisation screen");
  return 0;
}
