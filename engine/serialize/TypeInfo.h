// What the content loader knows of one registered type: its name in the files, how to make one, its
// designer-set fields in registration order and the methods that events in the files may call.
// Filled by TypeDescriptor, kept by TypeRegistry. Plain data; it reads nothing by itself.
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
class GameObject;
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

// What an event binding of a content file may pass to a method: nothing or one value.
enum class MethodArgument { None, Int, Float, String };

// A method that events in content files can call ("onClick": [{"target": ..., "call": name}]).
struct MethodInfo {
  std::string name;
  MethodArgument argument = MethodArgument::None;
  // The call on the object (a pointer to the registered type) with `arg`, which the binding's reader
  // has checked to be of the method's argument kind (ignored for none).
  std::function<std::function<void()>(void* object, const nlohmann::json& arg)> bind;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Components: a new one with the constructor's defaults, and the way to its fields.
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<void*(Component&)> fieldsOfComponent;
  // Components: the object's component of this type (or of a type derived from it), or none.
  std::function<Component*(const GameObject&)> componentOn;
  // Data assets: the same for a data asset.
  std::function<std::shared_ptr<DataAsset>()> createDataAsset;
  std::function<void*(DataAsset&)> fieldsOfDataAsset;

  const FieldInfo* FindField(const std::string& fieldName) const;
  std::string FieldNames() const;  // "a, b, c", for messages
  const MethodInfo* FindMethod(const std::string& methodName) const;
  std::string MethodNames() const;  // "a, b, c", for messages
};

}  // namespace Engine
