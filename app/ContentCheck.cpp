#include "app/ContentCheck.h"

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "game/coloring/ColoringData.h"
#include "game/coloring/ColoringDataCheck.h"

namespace {

const std::string kStickers = "Stickers/";

template <class Document>
std::vector<std::string> DocumentProblems(Engine::AssetDatabase& assets, const std::string& name) {
  const std::shared_ptr<Document> document = assets.Load<Document>(name);
  if (!document) return {"'" + name + "' could not be read (see the error before)"};
  return document->Check(assets);
}

template <class Document>
std::vector<std::string> AllDocumentProblems(Engine::AssetDatabase& assets) {
  std::vector<std::string> problems;
  for (const std::string& name : assets.Names(typeid(Document))) {
    for (std::string& problem : DocumentProblems<Document>(assets, name))
      problems.push_back(std::move(problem));
  }
  return problems;
}

std::shared_ptr<Engine::Texture> BakedTexture(Engine::AssetDatabase& assets, const std::string& name) {
  using TextureAsset = Engine::SharedAsset<Engine::Texture>;
  return TextureAsset::Value(assets.Load<TextureAsset>(name));
}

// The bake writes each sticker's colouring data and layers next to each other.
std::vector<std::string> StickerProblems(Engine::AssetDatabase& assets, const std::string& sticker) {
  const std::string folder = "StickerTextures/" + sticker + "/";
  const std::shared_ptr<ColoringData> data = assets.Load<ColoringData>(folder + "Coloring");
  if (!data)
    return {"the sticker '" + sticker + "' has no colouring data at " + folder + "Coloring: rebake it"};
  const std::shared_ptr<Engine::Texture> artwork = BakedTexture(assets, folder + "Artwork");
  const std::shared_ptr<Engine::Texture> fill = BakedTexture(assets, folder + "Fill");
  return ColoringDataCheck::Problems(sticker, *data, artwork.get(), fill.get());
}

}  // namespace

int CheckContent(Engine::AssetDatabase& assets) {
  std::vector<std::string> problems = AllDocumentProblems<Engine::Template>(assets);
  for (std::string& problem : AllDocumentProblems<Engine::SceneFile>(assets))
    problems.push_back(std::move(problem));
  for (const std::string& name : assets.Names(typeid(Engine::Template))) {
    if (name.rfind(kStickers, 0) != 0) continue;
    for (std::string& problem : StickerProblems(assets, name.substr(kStickers.size())))
      problems.push_back(std::move(problem));
    assets.UnloadUnusedAssets();  // a sticker's textures take about 20 MB
  }
  for (const std::string& problem : problems) Engine::Log::Error(problem);
  Engine::Log::Message("Content check of " + assets.contentFolder().string() + ": " +
                       std::to_string(problems.size()) + " problem(s)");
  return static_cast<int>(problems.size());
}
