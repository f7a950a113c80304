/*
 * Caches sprites by texture name: Get loads a name on its first use and answers from the map
 * afterwards, At goes through Get, and Clear empties the map.
 */
#include "kit/utilities/loading/SpriteShelf.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"

namespace KeloUtilities {

// The reference points into the map, where adding other sprites leaves it valid; Clear ends it, so
// copy the pointer to keep a sprite longer.
const std::shared_ptr<Engine::Sprite>& SpriteShelf::Get(const std::string& texture) {
  static const std::shared_ptr<Engine::Sprite> none;
  if (texture.empty()) return none;
  const auto found = sprites_.find(texture);
  if (found != sprites_.end()) return found->second;
  using TextureAsset = Engine::SharedAsset<Engine::Texture>;
  return sprites_[texture] = Engine::Sprite::SharedWhole(
             TextureAsset::Value(Engine::AssetDatabase::Current().Load<TextureAsset>(texture)));
}

const std::shared_ptr<Engine::Sprite>& SpriteShelf::At(const std::vector<std::string>& names, int index) {
  static const std::string noName;
  // With two names, index 2 or -1 becomes the empty name, for which Get returns none.
  return Get(index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)]
                                                                  : noName);
}

void SpriteShelf::Clear() {
  if (sprites_.empty()) return;
  sprites_.clear();
  Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
}

}  // namespace KeloUtilities
