// What a save holds of a player's progress, read without changing the file, for tests that look at a
// save between runs: whether it reads cleanly, the completed count, the coins and the stickers on each
// room's surface. The surfaces are the main scene's, "Room1" and "Room2".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {

struct SavedProgress {
  bool intact = false;  // the save opened for reading and passed its integrity check
  int completed = 0;    // COMPLETED_STICKERS_COUNT
  float coins = 0;      // CONSUMABLE_coins_UNITS
  // The sticker names of each surface's JSON, one list per room in the order above.
  std::vector<std::vector<std::string>> surfaces;

  static SavedProgress Read(const std::filesystem::path& save);
};

}  // namespace Engine::Testing
