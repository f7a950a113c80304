/*
 * Reads materials and textures for the asset database and for fields of content files. Textures
 * and materials are stored in the database inside SharedAsset holders, which LoadShared unwraps
 * for the fields. A material's JSON, from a file or inline, goes through MaterialFile::Read, which
 * treats the fixed setting keys apart and takes the other keys for shader properties. Beside each
 * way of reading stands a collector that lists the assets the same JSON names, and the two must
 * agree for preloading to work.
 */
#include "engine/serialize/MaterialFile.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetJob.h"
#include "engine/assets/SharedAsset.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLoad.h"
#include "engine/serialize/FieldReader.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

using TextureAsset = SharedAsset<Texture>;
using MaterialAsset = SharedAsset<Material>;

// The asset is requested under the holder's type, the one its loader is registered for, which is
// what makes the cast from an untyped pointer correct. The holder is null when the value is null
// or loading failed.
template <class T>
std::shared_ptr<T> LoadShared(const nlohmann::json& value, ReadContext& context) {
  auto holder = std::static_pointer_cast<SharedAsset<T>>(
      FieldReading::LoadAsset(typeid(SharedAsset<T>), value, context));
  return SharedAsset<T>::Value(holder);
}

// Any list counts as a colour, and its length is checked later by ReadColor. A string starting
// with '#' is a colour as well, so a texture with such a name cannot be used as a property.
bool IsColor(const nlohmann::json& value) {
  return value.is_array() ||
         (value.is_string() && !value.get<std::string>().empty() && value.get<std::string>()[0] == '#');
}

bool IsTextureName(const nlohmann::json& value) {
  return value.is_string() && !IsColor(value);
}

// Must list the same keys as the branches of MaterialFile::Read. Without "Opaque" being recognised
// as the value of a setting, CollectTextures would ask for a texture of that name.
bool IsSetting(const std::string& key) {
  return key == MaterialFile::kShader || key == MaterialFile::kBlend || key == MaterialFile::kCull ||
         key == MaterialFile::kTiling || key == MaterialFile::kWritesDepth;
}

// A field that names an asset of type A by a string, for the asynchronous preload.
template <class A>
TypeRegistry::AssetCollector NameOf() {
  return [](const nlohmann::json& value, std::vector<AssetReference>& out) {
    if (value.is_string()) out.push_back({typeid(A), value.get<std::string>()});
  };
}

// The textures a material of the file's form names (in its file or inline).
void CollectTextures(const nlohmann::json& document, std::vector<AssetReference>& out) {
  // The document has to be an object, which both callers check. The test for a texture name is the
  // one ReadProperty uses, so that what is preloaded is what gets read.
  for (const auto& [key, value] : document.items()) {
    if (!IsSetting(key) && IsTextureName(value))
      out.push_back({typeid(TextureAsset), value.get<std::string>()});
  }
}

// The JSON form alone decides the kind of property, as the shader's own declarations are not
// consulted. Null sets nothing and is no error; a boolean or an object is refused.
void ReadProperty(const std::string& key, const nlohmann::json& value, Material& material,
                  ReadContext& context) {
  if (double number = 0; value.is_number()) {
    if (FieldReading::ReadFloat(value, number, std::numeric_limits<float>::max(), context))
      material.SetFloat(key, static_cast<float>(number));
  } else if (IsColor(value)) {
    // Starts at 1 so that a list of three channels gives an opaque colour.
    vec4 channels(1);
    FieldReading::ReadColor(value, channels, context);
    material.SetColor(key, Color(channels.r, channels.g, channels.b, channels.a));
  } else if (IsTextureName(value)) {
    // A missing texture shows as the loud placeholder, so that it is seen as well as logged.
    std::shared_ptr<Texture> texture = LoadShared<Texture>(value, context);
    material.SetTexture(key, texture ? texture : Texture::Placeholder());
  } else if (!value.is_null()) {
    context.Error("expected a number, a colour (\"#RRGGBB\") or the name of a texture");
  }
}

void ReadTiling(const nlohmann::json& value, vec2& tiling, ReadContext& context) {
  vec2 read = tiling;
  // ReadFloats returns nothing, so a grown error count is the sign that it failed. Leaving then
  // avoids a second message for the same value.
  const size_t errorsBefore = context.errors().size();
  FieldReading::ReadFloats(value, &read[0], 2, context);
  if (context.errors().size() != errorsBefore) return;
  // Both repeats must be positive, so [2, 0] is refused and the former tiling stays. The sum must
  // be finite as well: [3e38, 3e38] passes the float check item by item but overflows when added.
  if (!(read.x > 0 && read.y > 0) || !std::isfinite(read.x + read.y)) {
    return context.Error("expected two repeats above 0, along u and v");
  }
  tiling = read;
}

// The texture loader's slices, handing out the texture as the asset the database shares.
class TextureJob final : public AssetJob {
 public:
  explicit TextureJob(const AssetFile& file) : load_(file.path, file.name) {}
  bool Step() override { return load_.Step(); }
  // Gives null unless the load is done, so call it after the steps have run to their end.
  std::shared_ptr<void> Result() override {
    return load_.done() ? std::make_shared<TextureAsset>(load_.texture()) : nullptr;
  }

 private:
  TextureLoad load_;
};

std::unique_ptr<AssetJob> BeginTexture(AssetDatabase&, const AssetFile& file) {
  return std::make_unique<TextureJob>(file);
}

// Runs the sliced job in one go, so blocking and asynchronous loads share the same code. The
// temporary job lives until RunToEnd has returned.
std::shared_ptr<void> LoadTexture(AssetDatabase& assets, const AssetFile& file) {
  return AssetJob::RunToEnd(*BeginTexture(assets, file));
}

// A material's textures, so that an asynchronous load reads them in slices before the material.
std::vector<AssetReference> MaterialTextures(AssetDatabase&, const AssetFile& file) {
  std::vector<AssetReference> textures;
  nlohmann::json document;
  std::string error;
  // A file that cannot be read yields no textures and no message here; LoadMaterial reads the same
  // file and logs the fault.
  if (ReadJsonFile(file.path, document, error) && document.is_object()) CollectTextures(document, textures);
  return textures;
}

// A material field names a material file, or gives a material of its own inline, in the file's form
// (a box's colour needs no file of its own).
void ReadMaterialField(const nlohmann::json& value, std::shared_ptr<Material>& out, ReadContext& context) {
  // An inline object builds a new Material each time it is read, whereas a name goes through the
  // database.
  out = value.is_object() ? MaterialFile::Read(value, context) : LoadShared<Material>(value, context);
}

// Mirrors ReadMaterialField: an inline material contributes its textures, a name just the material
// file, whose textures MaterialTextures then lists.
void CollectMaterialAssets(const nlohmann::json& value, std::vector<AssetReference>& out) {
  if (value.is_object()) return CollectTextures(value, out);
  if (value.is_string()) out.push_back({typeid(MaterialAsset), value.get<std::string>()});
}

std::shared_ptr<Asset> LoadMaterial(AssetDatabase& assets, const AssetFile& file) {
  nlohmann::json document;
  if (!ReadJsonFileLogged(file.path, document)) return nullptr;
  // Loaders are given no registry, so the global one is used. BlendMode and CullMode must be
  // registered there before a material file is read.
  ReadContext context(file.path.string(), assets, TypeRegistry::Global());
  std::shared_ptr<Material> material = MaterialFile::Read(document, context);
  // Errors in single properties are logged but still leave a usable material; null comes only from
  // an unreadable file or a document that is not an object.
  context.LogErrors();
  if (material) material->name = file.name;
  return material ? std::make_shared<MaterialAsset>(std::move(material)) : nullptr;
}

}  // namespace

std::shared_ptr<Material> MaterialFile::Read(const nlohmann::json& document, ReadContext& context) {
  if (!document.is_object()) {
    context.Error("a material is an object of its shader, blend mode and properties");
    return nullptr;
  }
  auto material = std::make_shared<Material>();
  for (const auto& [key, value] : document.items()) {
    // Adds the key to the error path for as long as this entry is read.
    ReadContext::Scope scope(context, "." + key);
    if (key == kShader) {
      ReadValue(value, material->shader, context);
    } else if (key == kBlend) {
      ReadValue(value, material->blend, context);
    } else if (key == kCull) {
      ReadValue(value, material->cull, context);
    } else if (key == kTiling) {
      ReadTiling(value, material->tiling, context);
    } else if (key == kWritesDepth) {
      FieldReading::ReadBool(value, material->writesDepth, context);
    } else {
      // A misspelt setting lands here as well: "blnd": "Opaque" is taken for a property naming a
      // texture called "Opaque".
      ReadProperty(key, value, *material, context);
    }
  }
  return material;
}

void MaterialFile::Register(AssetDatabase& assets) {
  // Textures have a begin function for loading in slices and no dependencies. Materials are loaded
  // in one step, with a function that lists their textures first.
  assets.RegisterLoader<TextureAsset>({"texture", kTextureExtension, &LoadTexture, {}, &BeginTexture});
  assets.RegisterLoader<MaterialAsset>({"material", kExtension, &LoadMaterial, &MaterialTextures});
}

void MaterialFile::Register(TypeRegistry& types) {
  types.Enum<BlendMode>("BlendMode",
                        {{"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}});
  types.Enum<CullMode>("CullMode", {{"Back", CullMode::Back}, {"Off", CullMode::Off}});
  types.Reader<std::shared_ptr<Texture>>(
      "Texture",
      [](const nlohmann::json& value, std::shared_ptr<Texture>& out, ReadContext& context) {
        out = LoadShared<Texture>(value, context);
      },
      NameOf<TextureAsset>());
  types.Reader<std::shared_ptr<Material>>("Material", &ReadMaterialField, &CollectMaterialAssets);
  // A sprite named by its texture is the whole texture.
  types.Reader<std::shared_ptr<Sprite>>(
      "Sprite",
      [](const nlohmann::json& value, std::shared_ptr<Sprite>& out, ReadContext& context) {
        // The value names a texture, not a sprite, which is why the collector below asks for a
        // TextureAsset.
        out = Sprite::SharedWhole(LoadShared<Texture>(value, context));
      },
      NameOf<TextureAsset>());
}

}  // namespace Engine
