// What a save holds of a player's progress, read without changing the file, for tests that look at a
// save between runs: whether it reads cleanly, the completed count, the coins and the stickers on each
// room's surface with the level that stuck each. The surfaces are the main scene's, "Room1" to "Room3".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {

struct StuckSticker {
  std::string name;
  int level = 0;  // the level (completed count + 1 when it was played) that stuck it; 0 when not saved
  bool operator==(const StuckSticker&) const = default;
};

struct SavedProgress {
  bool intact = false;  // the save opened for reading and passed its integrity check
  int completed = 0;    // COMPLETED_STICKERS_COUNT
  float coins = 0;      // CONSUMABLE_coins_UNITS
  // Each surface's stickers in the order they were stuck, one list per room in the order above.
  std::vector<std::vector<StuckSticker>> surfaces;

  static SavedProgress Read(const std::filesystem::path& save);
  // The stickers of levels this save counts as completed, room by room: the ones that must stay.
  std::vector<std::vector<StuckSticker>> CompletedStickers() const;
};

}  // namespace Engine::Testing
