// The furniture of the rooms, one template per chapter ("Rooms/LivingRoom", "Rooms/Bedroom",
// "Rooms/Kitchen") with the materials of RoomPieces: everything a room holds besides its shell of walls,
// floor and ceiling (which the scene gives as boxes) and its skinnable object. Each template is placed
// at its room's origin, where the back wall's face is RoomPieces::kWall, and nothing of it stands in
// front of the stickers' area of the wall from the room's views. Describes files; main.cpp writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "nlohmann/json.hpp"

struct RoomModels {
  static constexpr const char* kFolder = "Rooms";

  // The templates' names, index = chapter index.
  static const std::vector<std::string>& Names();

  // Every file, as (name inside the content folder with its extension, contents).
  static std::vector<std::pair<std::string, nlohmann::ordered_json>> Files();
};
