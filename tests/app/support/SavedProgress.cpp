/*
 * Reads a save through a read-only store into plain values that tests can compare between runs.
 * Each room's surface is stored as JSON text, which is parsed leniently: what cannot be read
 * becomes an empty list, a "?" name or level 0 rather than an exception.
 */
#include "tests/app/support/SavedProgress.h"

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace Engine::Testing {
namespace {

std::vector<StuckSticker> ReadSurface(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the is_object
  // check below.
  const auto surface = nlohmann::json::parse(text, nullptr, false);
  std::vector<StuckSticker> stickers;
  if (!surface.is_object() || !surface.contains("stickers") || !surface["stickers"].is_array())
    return stickers;
  const auto& names = surface["stickers"];
  const auto levels = surface.value("stickerLevels", nlohmann::json::array());
  for (size_t i = 0; i < names.size(); ++i) {
    // Levels pair with names by index, and the list may be shorter: three names with levels [1, 2]
    // leave the third sticker at level 0.
    const bool levelKnown = levels.is_array() && i < levels.size() && levels[i].is_number_integer();
    stickers.push_back(
        {names[i].is_string() ? names[i].get<std::string>() : "?", levelKnown ? levels[i].get<int>() : 0});
  }
  return stickers;
}

}  // namespace

SavedProgress SavedProgress::Read(const std::filesystem::path& save) {
  const KeyValueStore store(save, KeyValueStore::Access::ReadOnly);
  SavedProgress progress;
  progress.intact = store.status() == KeyValueStore::Status::ReadOnly;
  progress.completed = store.GetInt("COMPLETED_STICKERS_COUNT");
  progress.coins = store.GetFloat("CONSUMABLE_coins_UNITS");
  for (const char* room : {"Room1", "Room2", "Room3"}) {
    progress.surfaces.push_back(ReadSurface(store.GetString(std::string("SURFACE_STATE") + room)));
  }
  return progress;
}

std::vector<std::vector<StuckSticker>> SavedProgress::CompletedStickers() const {
  std::vector<std::vector<StuckSticker>> completedOnes;
  for (const std::vector<StuckSticker>& surface : surfaces) {
    // Added even when nothing in the room qualifies, so that indexes still match the rooms.
    completedOnes.emplace_back();
    for (const StuckSticker& sticker : surface) {
      // With 2 completed, levels 1 and 2 are kept and 3 is not. A sticker with no saved level has
      // 0 and is kept too.
      if (sticker.level <= completed) completedOnes.back().push_back(sticker);
    }
  }
  return completedOnes;
}

}  // namespace Engine::Testing
