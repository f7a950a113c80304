// The stored form of ColoringData: a small little-endian binary file (".coloring") with the mask as
// runs of equal owners, so a 1024×1024 mask of a few parts takes a few kilobytes and loads in about a
// millisecond. Written by the sticker bake, read when a sticker's template is loaded; a file that
// does not check out in every count is refused, never half-read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/coloring/ColoringData.h"

class ColoringDataFile {
 public:
  static constexpr const char* kExtension = ".coloring";

  // The baked data of `data` (after ExtractData) as file bytes.
  static std::vector<uint8_t> Encode(const ColoringData& data);
  // Fills `out` from file bytes; false, with an error naming `name` and the fault, and `out` untouched
  // when the bytes are not a complete, consistent colouring file.
  static bool Decode(const std::vector<uint8_t>& bytes, const std::string& name, ColoringData& out);

  // The file at `path`; none and an error naming the path when it is missing or refused.
  static std::shared_ptr<ColoringData> Load(const std::filesystem::path& path);
  // False and an error naming the path when it cannot be written.
  static bool Save(const ColoringData& data, const std::filesystem::path& path);

  // Lets `assets` load colouring data by name from "<name>.coloring" files.
  static void Register(Engine::AssetDatabase& assets);
};
