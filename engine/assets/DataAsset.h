// Base of the designers' data assets (colouring data, consumable data, currency settings): a record of
// fields read from a ".asset.json" file whose "type" names a registered data-asset type.
// Loaded through the asset database like any asset; holds no scene objects.
#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class DataAsset : public Asset {};

}  // namespace Engine
