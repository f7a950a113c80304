// Whether the asset database still keeps a texture loaded: what tests of pictures loaded on demand ask
// after a screen lets its pictures go. The probe itself leaves nothing behind.
#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"

namespace Engine::Testing {

// True when a load of `name` now would find it in the cache instead of reading its file.
inline bool TextureKept(AssetDatabase& assets, const std::string& name) {
  const size_t before = assets.loadedCount();
  const auto probe = assets.Load<SharedAsset<Texture>>(name);
  const bool kept = assets.loadedCount() == before;
  if (!kept) assets.UnloadUnusedAssets();
  return kept;
}

}  // namespace Engine::Testing
