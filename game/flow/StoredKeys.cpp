/*
 * Builds the save keys that depend on an index by joining fixed parts around its decimal form; the
 * index is not checked.
 */
#include "game/flow/StoredKeys.h"

std::string StoredKeys::StickerPackState(int packIndex) {
  return StickerPackStatePrefix + std::to_string(packIndex);
}

std::string StoredKeys::SpecialStickerAvailability(int specialStickerIndex) {
  return SpecialStickerAvailabilityPrefix + std::to_string(specialStickerIndex);
}

// Index 2 gives "AVAILABLE_OBJECT_2_SKINS".
std::string StoredKeys::AvailableObjectSkins(int objectIndex) {
  return AvailableObjectSkinsPrefix + std::to_string(objectIndex) + AvailableObjectSkinsPostfix;
}

// Index 2 gives "SELECTED_OBJECT_2_SKIN", singular at the end.
std::string StoredKeys::SelectedObjectSkin(int objectIndex) {
  return SelectedObjectSkinPrefix + std::to_string(objectIndex) + SelectedObjectSkinPostfix;
}
