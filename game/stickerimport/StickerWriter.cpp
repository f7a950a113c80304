/*
 * Turns a baked sticker's layers into files in a fixed order: the pictures with their texel files,
 * then the JSON of the models and materials, then the colouring data. Each helper fills `error`
 * and returns false when it fails, and Write stops at the first failure, leaving what was already
 * written in place. Folders are made on the way.
 */
#include "game/stickerimport/StickerWriter.h"

#include "engine/render/TexelFile.h"
#include "game/coloring/ColoringData.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/stickerimport/StickerTemplates.h"

#include <fstream>

#include <system_error>
#include <utility>

namespace {

// An engine texture of a picture: the engine keeps the bottom row first, the picture the top row.
std::shared_ptr<Engine::Texture> ToTexture(const RgbaImage& picture) {
  auto texture = std::make_shared<Engine::Texture>(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Rows are flipped: in a picture 4 high, texture row 0 takes picture row 3 and texture row 3
      // takes picture row 0.
      const Rgba8 t = picture.At(x, picture.Height() - 1 - y);
      texture->data()[x + y * picture.Width()] = {t.r, t.g, t.b, t.a};
    }
  }
  return texture;
}

// The PNG, and beside it the texel file the game loads in a fraction of the PNG's decoding time.
bool WritePicture(const RgbaImage& picture, const std::filesystem::path& path, std::string& error) {
  // A folder that cannot be made is not reported here, as the write that follows then fails and
  // gives the message.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  if (picture.WritePng(path) && Engine::TexelFile::SaveBeside(*ToTexture(picture), path)) return true;
  error = "cannot write " + path.string() + " or its texel file: check that the folder is writable";
  return false;
}

// The masks and colours go through the same authoring steps a designer would take by hand.
bool WriteColoringData(const StickerLayers& layers, const std::filesystem::path& path, std::string& error) {
  ColoringData data;
  data.SetFullTexture(ToTexture(layers.artwork));
  for (const RgbaImage& mask : layers.masks) data.AddMaskPart(ToTexture(mask));
  for (const Rgba8& c : layers.partColors)
    data.AddPartColor(Engine::Color(Engine::Color32(c.r, c.g, c.b, c.a)));
  // ExtractData runs only once the full texture, the masks and the colours are all in, and a bake
  // that fails never reaches Save.
  if (!data.ExtractData() || !ColoringDataFile::Save(data, path)) {
    error = "cannot bake the colouring data " + path.string() + " (see the error above)";
    return false;
  }
  return true;
}

}  // namespace

bool StickerWriter::WriteJson(const nlohmann::ordered_json& contents, const std::filesystem::path& path,
                              std::string& error) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::trunc);
  file << contents.dump(2) << "\n";
  // One check covers the opening and the writing: a stream that failed to open stays failed, and
  // output to it does nothing.
  if (file) return true;
  error = "cannot write " + path.string() + ": check that the folder is writable";
  return false;
}

bool StickerWriter::Write(const std::string& name, const StickerLayers& layers, std::string& error) const {
  const std::filesystem::path textures = contentDir / "StickerTextures" / name;
  const std::pair<const RgbaImage*, std::filesystem::path> files[] = {
      {&layers.artwork, textures / "Artwork.png"},
      {&layers.blank, textures / "Blank.png"},
      {&layers.fill, textures / "Fill.png"},
      {&layers.outline, textures / "Outline.png"},
      {&layers.paper, textures / "Paper.png"},
      {&layers.wallArtwork, textures / "WallArtwork.png"},
      {&layers.iconColored, contentDir / "StickerIcons" / (name + ".png")},
      {&layers.iconLines, contentDir / "StickerIcons" / (name + "_Lines.png")},
  };
  for (const auto& [picture, path] : files) {
    if (!WritePicture(*picture, path, error)) return false;
  }
  // One mask is one part, so the count of masks decides how many outline strengths the outline
  // material gets: 5 masks give parts 1 to 5.
  for (const auto& [file, contents] : StickerTemplates::Files(name, static_cast<int>(layers.masks.size()))) {
    if (!WriteJson(contents, contentDir / file, error)) return false;
  }
  return WriteColoringData(layers, textures / (std::string("Coloring") + ColoringDataFile::kExtension),
                           error);
}
