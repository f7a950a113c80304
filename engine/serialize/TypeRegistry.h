// Every type that content files can name: components, records (plain field groups such as a float
// range), data assets and enums, each registered once in C++ with its fields. The content loader
// looks types up here by the names the files use. Registration happens at start, before any load;
// Global() holds the engine's own types from its first use. Main thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Component.h"
#include "engine/serialize/TypeDescriptor.h"

namespace Engine {

class TypeRegistry {
 public:
  using CustomReader = std::function<void(const nlohmann::json&, void*, ReadContext&)>;
  using AssetCollector = std::function<void(const nlohmann::json&, std::vector<AssetReference>&)>;

  static TypeRegistry& Global();

  // A component type named `name` in the files, made with its default constructor.
  template <class C>
  TypeDescriptor<C> Component(const std::string& name) {
    TypeInfo& info = Add(name, typeid(C));
    info.createComponent = [] { return std::unique_ptr<Engine::Component>(std::make_unique<C>()); };
    info.fieldsOfComponent = [](Engine::Component& c) -> void* { return static_cast<C*>(&c); };
    info.componentOn = [](const GameObject& object) -> Engine::Component* {
      return object.GetComponent<C>();
    };
    return Describe<C>(info);
  }
  // A plain record read from a JSON object of its fields (a field of another type, or a list item).
  template <class R>
  TypeDescriptor<R> Record(const std::string& name) {
    return Describe<R>(Add(name, typeid(R)));
  }
  // A data asset type, named by the "type" of its ".asset.json" files.
  template <class D>
  TypeDescriptor<D> Data(const std::string& name) {
    static_assert(std::is_base_of_v<DataAsset, D>);
    TypeInfo& info = Add(name, typeid(D));
    info.createDataAsset = [] { return std::shared_ptr<DataAsset>(std::make_shared<D>()); };
    info.fieldsOfDataAsset = [](DataAsset& d) -> void* { return static_cast<D*>(&d); };
    return Describe<D>(info);
  }
  // An enum read by its names; several names may share a value.
  template <class E>
  void Enum(const std::string& name, std::initializer_list<std::pair<const char*, E>> values) {
    auto& table = enums_[typeid(E)];
    table.name = name;
    table.values.clear();
    for (const auto& [valueName, value] : values)
      table.values.emplace_back(valueName, static_cast<long long>(value));
  }
  // A type whose JSON form is not an object of fields (a curve given as a list of keys). A type that
  // names assets (a material by its file) says which through `collect`, so that they load ahead.
  template <class T>
  void Reader(const std::string& name, std::function<void(const nlohmann::json&, T&, ReadContext&)> read,
              AssetCollector collect = {}) {
    customs_[typeid(T)] = {name,
                           [read](const nlohmann::json& value, void* object, ReadContext& context) {
                             read(value, *static_cast<T*>(object), context);
                           },
                           std::move(collect)};
  }

  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* FindByName(const std::string& name) const;
  // The name files use for the type, or a readable stand-in for an unregistered one.
  std::string NameOf(std::type_index type) const;

  // Reads every key of `value` as a field of `info`, skipping the keys in `reserved`.
  void ReadFields(const TypeInfo& info, void* object, const nlohmann::json& value, ReadContext& context,
                  std::initializer_list<const char*> reserved = {}) const;
  // Reads a record, or a type with a custom reader; false when the type is not registered at all.
  bool ReadRecord(std::type_index type, void* object, const nlohmann::json& value,
                  ReadContext& context) const;
  bool ReadEnum(std::type_index type, const nlohmann::json& value, long long& out,
                ReadContext& context) const;
  // Adds the assets named in a value of a record or of a type with a custom reader (none for others).
  void CollectAssets(std::type_index type, const nlohmann::json& value,
                     std::vector<AssetReference>& out) const;

 private:
  struct EnumTable {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
  };
  struct Custom {
    std::string name;
    CustomReader read;
    AssetCollector collect;
  };

  TypeInfo& Add(const std::string& name, std::type_index type);
  template <class C>
  TypeDescriptor<C> Describe(TypeInfo& info) {
    return TypeDescriptor<C>(info, [this](std::type_index type) { return Find(type); });
  }

  std::map<std::type_index, std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, TypeInfo*> byName_;
  std::map<std::type_index, EnumTable> enums_;
  std::map<std::type_index, Custom> customs_;
};

// Registers the engine's own components and records (audio, particles, animation, rendering).
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
