// The room upgrades' models, eight per room, chunky rounded primitives painted from the rooms' palette:
// "Upgrades/<Room>/<Name>" templates whose top objects are the parts that grow in one by one about
// their own pivots. A floor upgrade stands on its local origin; a wall upgrade hangs with its back on
// its origin's x-y plane; both face -z, into the room. Describes files; main.cpp writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "nlohmann/json.hpp"

struct UpgradeModels {
  static constexpr const char* kFolder = "Upgrades";

  struct Model {
    const char* room;   // the folder of its room: "LivingRoom", "Bedroom" or "Kitchen"
    const char* name;   // "Plant", "Rug", ...
    bool onWall;        // hangs on the wall (its back at z = 0) rather than standing on the floor
    Engine::vec3 size;  // the box it fits in about its origin: width, height, depth
  };
  // In the rooms' order: living room, bedroom, kitchen.
  static const std::vector<Model>& Models();
  // "Upgrades/LivingRoom/Plant".
  static std::string TemplateName(const Model& model);

  // Every file, as (name inside the content folder with its extension, contents).
  static std::vector<std::pair<std::string, nlohmann::ordered_json>> Files();
};
