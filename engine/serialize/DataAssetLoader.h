// Reads data assets: "<name>.asset.json" holds {"type": <a registered data-asset type>, fields...}.
#pragma once

namespace Engine {

class AssetDatabase;

void RegisterDataAssetLoader(AssetDatabase& assets);

}  // namespace Engine
