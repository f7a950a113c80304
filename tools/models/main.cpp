// sticker-models: writes the pen skins (PenSkins/), the pets (Pets/), the room objects' skins
// (RoomObjects/), the room upgrades (Upgrades/) and the rooms' furniture (Rooms/), templates and
// materials, into the build's content folder.
//   sticker-models --out CONTENT_DIR
#include <cstdio>
#include <string>

#include "game/stickerimport/StickerWriter.h"
#include "tools/models/PenModels.h"
#include "tools/models/PetModels.h"
#include "tools/models/RoomModels.h"
#include "tools/models/RoomObjectModels.h"
#include "tools/models/UpgradeModels.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: sticker-models --out CONTENT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  auto files = PenModels::Files();
  for (auto& file : PetModels::Files()) files.push_back(std::move(file));
  for (auto& file : RoomObjectModels::Files()) files.push_back(std::move(file));
  for (auto& file : UpgradeModels::Files()) files.push_back(std::move(file));
  for (auto& file : RoomModels::Files()) files.push_back(std::move(file));
  for (const auto& [name, contents] : files) {
    std::string error;
    if (!StickerWriter::WriteJson(contents, out / name, error)) {
      std::fprintf(stderr, "sticker-models: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
