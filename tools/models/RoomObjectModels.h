// The skins of the room objects, one object per chapter with three skins each, with their materials:
// the living room's floor lamp ("RoomObjects/Lamp/Lamp_Skin_0" to "_2"), the bedroom's armchair
// ("RoomObjects/Armchair/Armchair_Skin_0" to "_2") and the kitchen's stool ("RoomObjects/Stool/..."),
// chunky rounded primitives in the palette. Each skin
// stands on its local origin, faces -z and fits its object's size, so that the room's spot for the
// object suits every skin. Describes files; main.cpp writes them. The skin icons are drawings of
// content/sprites-src/ObjectSkinIcons, one per skin under the skin's name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "nlohmann/json.hpp"

struct RoomObjectModels {
  static constexpr const char* kFolder = "RoomObjects";
  static constexpr const char* kIconFolder = "Sprites/ObjectSkinIcons";
  static constexpr int kSkinsPerObject = 3;

  struct RoomObject {
    const char* name;   // the name of the object carrying its skinner in the room
    Engine::vec3 size;  // the box that every skin fits in: width, height, depth
  };
  // Index = chapter index.
  static const std::vector<RoomObject>& Objects();

  // The folder of an object's skins, the skinner's skinsPath: "RoomObjects/Lamp".
  static std::string Folder(const RoomObject& object);
  // "Lamp_Skin_2": the object's name, "_Skin_" and the skin index.
  static std::string SkinName(const RoomObject& object, int skinIndex);

  // The material of a colour of the rooms' palette ("Walnut", "Sunflower", ...), which Files() writes;
  // the room upgrades are painted with them too.
  static std::vector<std::string> Paint(const std::string& color);

  // Every file, as (name inside the content folder with its extension, contents).
  static std::vector<std::pair<std::string, nlohmann::ordered_json>> Files();
};
