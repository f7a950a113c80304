// The fixed keys and key parts of the saved game in the key/value store. Every reader and writer uses
// these constants (or the literal keys at their only call sites); the store is the only save format.
// Keys composed from an index append it in plain decimal: StickerPackStatePrefix + "10".
#pragma once

#include <string>

class StoredKeys {
 public:
  static inline const std::string CurChapterIndex = "CUR_CHAPTER_INDEX";
  static inline const std::string CompletedStickersCount = "COMPLETED_STICKERS_COUNT";
  static inline const std::string StickerPackStatePrefix = "STICKER_PACK_STATE_";
  static inline const std::string UnlockedPacksCount = "UNLOCKED_PACKS_COUNT";
  static inline const std::string SpecialStickerAvailabilityPrefix = "SPECIAL_STICKER_AVAILABILITY_";
  static inline const std::string SelectedPenSkinType = "PEN_SKIN_TYPE";
  static inline const std::string SelectedPenSkin = "PEN_SKIN";
  static inline const std::string AvailablePenSkins = "AVAILABLE_PEN_SKINS";
  static inline const std::string AvailablePremiumPenSkins = "AVAILABLE_PREMIUM_PEN_SKINS";
  static inline const std::string PremiumPenVideosWatched = "PREMIUM_PEN_VIDEOS_WATCHED";
  static inline const std::string SelectedPet = "SELECTED_PET";
  static inline const std::string AvailablePets = "AVAILABLE_PETS";
  static inline const std::string VisiblePets = "VISIBLE_PETS";
  static inline const std::string AvailableObjectSkinsPrefix = "AVAILABLE_OBJECT_";
  static inline const std::string AvailableObjectSkinsPostfix = "_SKINS";
  static inline const std::string SelectedObjectSkinPrefix = "SELECTED_OBJECT_";
  static inline const std::string SelectedObjectSkinPostfix = "_SKIN";
  static inline const std::string HighlightedPenTab = "HIGHLIGHTED_PEN_TAB";
  static inline const std::string HighlightedPremiumPenTab = "HIGHLIGHTED_PREMIUM_PEN_TAB";
  static inline const std::string HighlightedObjectsTab = "HIGHLIGHTED_OBJECTS_TAB";
  static inline const std::string HighlightedPetsTab = "HIGHLIGHTED_PETS_TAB";
  static inline const std::string SettingsMuteSFX = "SETTINGS_MUTE_SFX";
  static inline const std::string SettingsMuteMusic = "SETTINGS_MUTE_MUSIC";
  static inline const std::string GiftPassedLevels = "GIFT_PASSED_LEVELS";
  static inline const std::string GiftIndex = "GIFT_INDEX";

  // "STICKER_PACK_STATE_" + pack index, and the other composed keys.
  static std::string StickerPackState(int packIndex);
  static std::string SpecialStickerAvailability(int specialStickerIndex);
  static std::string AvailableObjectSkins(int objectIndex);
  static std::string SelectedObjectSkin(int objectIndex);
};
