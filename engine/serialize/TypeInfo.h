// What the content loader knows of one registered type: its name in the files, how to make one, and
// its designer-set fields in registration order. Filled by TypeDescriptor, kept by TypeRegistry.
// Plain data; it reads nothing by itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "nlohmann/json.hpp"

namespace Engine {

class Component;
class DataAsset;
class ReadContext;
class TypeRegistry;

struct FieldInfo {
  std::string name;
  // Reads the field of the object (a pointer to the registered type); problems go to the context.
  std::function<void(void* object, const nlohmann::json& value, ReadContext& context)> read;
  // Adds the assets that `value` names, so that an asynchronous load can fetch them first; `types`
  // resolves records and types with their own reader (a material named by its file).
  std::function<void(const nlohmann::json& value, const TypeRegistry& types,
                     std::vector<AssetReference>& out)>
      collectAssets;
  // For numeric fields (float and vectors): the floats of the field, for clip animations.
  std::function<float*(void* object)> floats;
  int floatCount = 0;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<FieldInfo> fields;
  // Components: a new one with the constructor's defaults, and the way to its fields.
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<void*(Component&)> fieldsOfComponent;
  // Data assets: the same for a data asset.
  std::function<std::shared_ptr<DataAsset>()> createDataAsset;
  std::function<void*(DataAsset&)> fieldsOfDataAsset;

  const FieldInfo* FindField(const std::string& fieldName) const;
  std::string FieldNames() const;  // "a, b, c", for messages
};

}  // namespace Engine
