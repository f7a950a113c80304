/*
 * Saves one sticker's baked layers as seven PNG files under the content folder: five textures in a
 * folder of the sticker's own, two icons in a shared one.
 */
#include "tools/stickers/StickerWriter.h"

#include <system_error>
#include <utility>

namespace {

bool WritePicture(const RgbaImage& picture, const std::filesystem::path& path, std::string& error) {
  std::error_code ignored;
  // The result is dropped because a folder that could not be made shows up as a failed PNG write
  // below, which sets the message.
  std::filesystem::create_directories(path.parent_path(), ignored);
  if (picture.WritePng(path)) return true;
  error = "cannot write " + path.string() + ": check that the folder is writable";
  return false;
}

}  // namespace

bool StickerWriter::Write(const std::string& name, const StickerLayers& layers, std::string& error) const {
  const std::filesystem::path textures = contentDir / "StickerTextures" / name;
  const std::pair<const RgbaImage*, std::filesystem::path> files[] = {
      {&layers.artwork, textures / "Artwork.png"},
      {&layers.blank, textures / "Blank.png"},
      {&layers.fill, textures / "Fill.png"},
      {&layers.outline, textures / "Outline.png"},
      {&layers.paper, textures / "Paper.png"},
      {&layers.iconColored, contentDir / "StickerIcons" / (name + ".png")},
      {&layers.iconLines, contentDir / "StickerIcons" / (name + "_Lines.png")},
  };
  for (const auto& [picture, path] : files) {
    // Stops at the first failure; pictures already written stay on disk.
    if (!WritePicture(*picture, path, error)) return false;
  }
  return true;
}
