#include "app/ContentCheck.h"

#include <set>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/SharedAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "game/coloring/ColoringData.h"
#include "game/coloring/ColoringDataCheck.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationScreen.h"
#include "game/flow/GameManager.h"

namespace {

using TextureAsset = Engine::SharedAsset<Engine::Texture>;
const std::string kStickers = "Stickers/";

// Every distinct error logged while it lives: the loaders report what they find themselves (a
// material's bad field, a corrupt picture), and every one of them counts.
class ErrorTally {
 public:
  ErrorTally()
      : handle_(Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& text) {
          if (level == Engine::LogLevel::Error) errors_.insert(text);
        })) {}
  ~ErrorTally() { Engine::Log::RemoveListener(handle_); }
  ErrorTally(const ErrorTally&) = delete;
  ErrorTally& operator=(const ErrorTally&) = delete;
  size_t count() const { return errors_.size(); }

 private:
  std::set<std::string> errors_;
  int handle_;
};

void LogAll(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) Engine::Log::Error(problem);
}

// Each asset once, as the game would load it; what is not needed any more goes at once (a sticker's
// textures take about 20 MB).
void LoadEverything(Engine::AssetDatabase& assets, const ErrorTally& tally) {
  for (const std::type_index type : assets.types()) {
    for (const std::string& name : assets.Names(type)) {
      const size_t before = tally.count();
      if (!assets.Load(type, name) && tally.count() == before)
        Engine::Log::Error("The " + assets.KindOf(type) + " '" + name + "' could not be read");
      assets.UnloadUnusedAssets();
    }
  }
}

// The bake writes each sticker's colouring data and layers next to each other.
std::vector<std::string> StickerProblems(Engine::AssetDatabase& assets, const std::string& sticker) {
  const std::string folder = "StickerTextures/" + sticker + "/";
  if (!assets.Exists<ColoringData>(folder + "Coloring"))
    return {"the sticker '" + sticker + "' has no colouring data at " + folder + "Coloring: rebake it"};
  const std::shared_ptr<ColoringData> data = assets.Load<ColoringData>(folder + "Coloring");
  if (!data) return {};  // its load said why
  const auto artwork = TextureAsset::Value(assets.Load<TextureAsset>(folder + "Artwork"));
  const auto fill = TextureAsset::Value(assets.Load<TextureAsset>(folder + "Fill"));
  return ColoringDataCheck::Problems(sticker, *data, artwork.get(), fill.get());
}

void CheckStickers(Engine::AssetDatabase& assets) {
  for (const std::string& name : assets.Names(typeid(Engine::Template))) {
    if (name.rfind(kStickers, 0) != 0) continue;
    LogAll(StickerProblems(assets, name.substr(kStickers.size())));
    assets.UnloadUnusedAssets();
  }
}

// Level i spawns "Stickers/" + its name, leaves "Stickers_Lowpoly/" + its name on the wall and shows
// "StickerIcons/" + its name on level selection.
std::vector<std::string> StickersOrderProblems(const GameManager& game, Engine::AssetDatabase& assets) {
  const std::string field = std::string(kMainSceneFile) + ".scene.json: GameManager.stickersOrder";
  if (game.stickersOrder.empty()) return {field + " is empty: list the stickers to play, in order"};
  std::vector<std::string> problems;
  for (size_t i = 0; i < game.stickersOrder.size(); ++i) {
    const std::string& name = game.stickersOrder[i];
    const std::string entry = field + "[" + std::to_string(i) + "] '" + name + "'";
    if (const std::string why = Engine::AssetNameProblem(name); !why.empty()) {
      problems.push_back(entry + " is not a safe asset name (" + why + "): name a sticker of Stickers/");
      continue;
    }
    for (const std::string folder : {"Stickers/", "Stickers_Lowpoly/"}) {
      if (!assets.Exists<Engine::Template>(folder + name))
        problems.push_back(entry + " has no template at " + folder + name +
                           ": bake it from content/stickers-src, or take it out of the order");
    }
    if (!assets.Exists<TextureAsset>("StickerIcons/" + name))
      problems.push_back(entry + " has no icon at StickerIcons/" + name +
                         ": bake it from content/stickers-src");
  }
  return problems;
}

// The customisation screen reads its icons by name only as it shows: a name without a picture would
// show an empty slot, so it is found here.
std::vector<std::string> SkinIconProblems(const CustomizationManager& customization,
                                          Engine::AssetDatabase& assets) {
  const CustomizationScreen* screen = customization.customizationScreen.get();
  if (!screen) return {};
  std::vector<std::pair<std::string, const std::vector<std::string>*>> lists = {
      {"penUnlockedSprites", &screen->penUnlockedSprites},
      {"penLockedSprites", &screen->penLockedSprites},
      {"premiumPenUnlockedSprites", &screen->premiumPenUnlockedSprites},
      {"premiumPenLockedSprites", &screen->premiumPenLockedSprites},
      {"petUnlockedSprites", &screen->petUnlockedSprites}};
  for (size_t i = 0; i < screen->objectSkinIcons.size(); ++i)
    lists.push_back({"objectSkinIcons[" + std::to_string(i) + "].Icons", &screen->objectSkinIcons[i].Icons});
  std::vector<std::string> problems;
  for (const auto& [field, names] : lists) {
    for (size_t i = 0; i < names->size(); ++i) {
      const std::string& name = (*names)[i];
      if (!assets.Exists<TextureAsset>(name))
        problems.push_back(std::string(kMainSceneFile) + ".scene.json: CustomizationScreen." + field + "[" +
                           std::to_string(i) + "] '" + name +
                           "' names no picture: draw it with sticker-icons or fix the name");
    }
  }
  return problems;
}

// The main scene is built on paper once more, to hold it to what the code needs of it.
void CheckMainScene(Engine::AssetDatabase& assets) {
  if (!assets.Exists<Engine::SceneFile>(kMainSceneFile)) {
    return Engine::Log::Error("There is no main scene at " +
                              (assets.contentFolder() / kMainSceneFile).string() +
                              ".scene.json: the game cannot start; check the content folder");
  }
  const auto scene = assets.Load<Engine::SceneFile>(kMainSceneFile);
  if (!scene) return;  // its load said why
  LogAll(scene->Check(assets, [&assets](Engine::Scene& built, std::vector<std::string>& problems) {
    MainSceneParts parts = FindMainSceneParts(built);
    problems.insert(problems.end(), parts.problems.begin(), parts.problems.end());
    if (!parts.game) return;
    for (std::string& problem : StickersOrderProblems(*parts.game, assets))
      problems.push_back(std::move(problem));
    if (!parts.customization) return;
    for (std::string& problem : SkinIconProblems(*parts.customization, assets))
      problems.push_back(std::move(problem));
  }));
}

}  // namespace

int CheckContent(Engine::AssetDatabase& assets) {
  const ErrorTally tally;
  LoadEverything(assets, tally);
  CheckStickers(assets);
  CheckMainScene(assets);
  assets.UnloadUnusedAssets();
  const int count = static_cast<int>(tally.count());
  Engine::Log::Message("Content check of " + assets.contentFolder().string() + ": " + std::to_string(count) +
                       " problem(s)");
  return count;
}
