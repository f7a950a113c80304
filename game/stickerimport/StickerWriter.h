// Writes one baked sticker into the content folder, at the paths the game loads:
//   StickerTextures/<Name>/{Artwork,Blank,Fill,Outline,Paper,WallArtwork}.png and Coloring.coloring
//   (the part masks baked by ColoringData), StickerIcons/<Name>.png (coloured) and <Name>_Lines.png;
//   beside every PNG its texel file (see Engine::TexelFile), the form the game loads fast.
// Owned by the bake tool; it only writes below its output folder.
#pragma once

#include "kit/utilities/stickerart/StickerLayers.h"

#include <filesystem>
#include <string>

#include "nlohmann/json.hpp"

class StickerWriter {
 public:
  explicit StickerWriter(std::filesystem::path contentDir) : contentDir(std::move(contentDir)) {}
  // False and a message naming the file when anything cannot be written.
  bool Write(const std::string& name, const StickerLayers& layers, std::string& error) const;
  // Writes `contents` as indented JSON to `path`, making its folders; false and a message on failure.
  static bool WriteJson(const nlohmann::ordered_json& contents, const std::filesystem::path& path,
                        std::string& error);

 private:
  std::filesystem::path contentDir;
};
