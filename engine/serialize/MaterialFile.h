// Materials and textures as content: "<name>.png" is a texture and "<name>.material.json" a material,
//   {"shader": "Lit", "blend": "Transparent", "cull": "Off", "tiling": [8, 12], "writesDepth": false,
//    "_BaseMap": "StickerTextures/Cat/Artwork", "_BaseColor": "#343A40", "_TexturePower1": 1.0}
// where every other key is a property: a number is a float, "#RRGGBB[AA]" or a list a colour, any other
// string a texture by name. Texture, material and sprite fields of registered types take their names;
// a material field may instead hold a material of its own inline, as an object of the same form.
// The key names live here alone; the sticker bake writes them through these constants.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "nlohmann/json.hpp"

namespace Engine {

class AssetDatabase;
class ReadContext;
class TypeRegistry;

struct MaterialFile {
  static constexpr const char* kExtension = ".material.json";
  static constexpr const char* kTextureExtension = ".png";
  static constexpr const char* kShader = "shader";
  static constexpr const char* kBlend = "blend";
  static constexpr const char* kCull = "cull";
  static constexpr const char* kTiling = "tiling";            // repeats along u and v, each above 0
  static constexpr const char* kWritesDepth = "writesDepth";  // true or false (the default)

  // A material of the file's form; problems are recorded and their properties left out.
  static std::shared_ptr<Material> Read(const nlohmann::json& document, ReadContext& context);
  // The texture and material loaders.
  static void Register(AssetDatabase& assets);
  // Texture, material and sprite fields by asset name; the blend and cull modes by their names.
  static void Register(TypeRegistry& types);
};

}  // namespace Engine
