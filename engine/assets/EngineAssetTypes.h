// The asset types the engine itself reads (templates, data assets, audio clips, animation clips and
// the render types), registered on every new asset database.
#pragma once

namespace Engine {

class AssetDatabase;

void RegisterEngineAssetTypes(AssetDatabase& database);

}  // namespace Engine
