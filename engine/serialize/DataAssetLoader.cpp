/*
 * Loads data assets from JSON files whose "type" field selects the registered C++ type to create.
 * The registered loader parses the file, fills the new asset's fields through the type registry
 * and then resolves references. Problems are gathered in the read context and logged together with
 * the file's path, and a failed context yields no asset.
 */
#include "engine/serialize/DataAssetLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

std::shared_ptr<DataAsset> ReadDataAsset(const nlohmann::json& document, ReadContext& context) {
  const auto type = document.is_object() ? document.find("type") : document.end();
  // The object test comes first, so type is only dereferenced when it points at a real member.
  if (!document.is_object() || type == document.end() || !type->is_string()) {
    context.Error("a data asset needs a \"type\" naming its data type");
    return nullptr;
  }
  const TypeInfo* info = context.types().FindByName(type->get<std::string>());
  // A type that is registered but has no createDataAsset function is refused as well.
  if (!info || !info->createDataAsset) {
    context.Error("unknown data asset type '" + type->get<std::string>() + "': register it in C++");
    return nullptr;
  }
  std::shared_ptr<DataAsset> asset = info->createDataAsset();
  ReadContext::Scope scope(context, info->name);
  context.types().ReadFields(*info, info->fieldsOfDataAsset(*asset), document, context, {"type"});
  // Runs once the fields have been read.
  context.ResolveReferences();
  return asset;
}

std::shared_ptr<void> LoadDataAsset(AssetDatabase& assets, const AssetFile& file) {
  nlohmann::json document;
  if (!ReadJsonFileLogged(file.path, document)) return nullptr;
  ReadContext context(file.path.string(), assets, TypeRegistry::Global());
  std::shared_ptr<DataAsset> asset = ReadDataAsset(document, context);
  context.LogErrors();
  // Even an asset that was built is dropped if the context has failed, so callers never receive a
  // half-read one.
  if (context.failed()) return nullptr;
  // The conversion to shared_ptr<void> keeps the original deleter, so the asset is still destroyed
  // correctly.
  return asset;
}

}  // namespace

void RegisterDataAssetLoader(AssetDatabase& assets) {
  assets.RegisterLoader<DataAsset>({"data asset", ".asset.json", &LoadDataAsset, {}});
}

}  // namespace Engine
