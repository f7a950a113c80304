#include "tests/app/support/SavedProgress.h"

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace Engine::Testing {

SavedProgress SavedProgress::Read(const std::filesystem::path& save) {
  const KeyValueStore store(save, KeyValueStore::Access::ReadOnly);
  SavedProgress progress;
  progress.intact = store.status() == KeyValueStore::Status::ReadOnly;
  progress.completed = store.GetInt("COMPLETED_STICKERS_COUNT");
  progress.coins = store.GetFloat("CONSUMABLE_coins_UNITS");
  for (const char* room : {"Room1", "Room2"}) {
    const auto surface =
        nlohmann::json::parse(store.GetString(std::string("SURFACE_STATE") + room, "{}"), nullptr, false);
    std::vector<std::string> names;
    if (surface.is_object() && surface.contains("stickers") && surface["stickers"].is_array()) {
      for (const auto& name : surface["stickers"])
        names.push_back(name.is_string() ? name.get<std::string>() : "?");
    }
    progress.surfaces.push_back(names);
  }
  return progress;
}

}  // namespace Engine::Testing
