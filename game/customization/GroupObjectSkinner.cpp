/*
 * Loads a skin template once and passes it to every set member, at start for the saved skin or on
 * request.
 */
#include "game/customization/GroupObjectSkinner.h"

void GroupObjectSkinner::Start() {
  if (autoLoadSavedSkin) LoadSkin(ObjectSkinner::SavedSkin(objectID, skinsPath, defaultSkin));
}

Engine::GameObject* GroupObjectSkinner::CurrentSkin() const {
  return !objectSkinners.empty() && objectSkinners.front() ? objectSkinners.front()->CurrentSkin() : nullptr;
}

void GroupObjectSkinner::LoadSkin(const std::string& skinName) {
  // Only the first member's skin is compared with the name: if it matches, no member changes and
  // OnSkinChanged is not raised.
  StartRoutine(
      ObjectSkinner::LoadRoutine(CurrentSkin(), skinsPath, skinName, [this](const Engine::Template& model) {
        for (const auto& member : objectSkinners) {
          if (member) member->ApplySkin(model);
        }
        OnSkinChanged.Invoke();
      }));
}
