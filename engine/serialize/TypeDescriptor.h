// The builder through which a type lists its designer-set fields, one line per field:
//   types.Component<ColoringPen>("ColoringPen").Field("colorChangePS", &ColoringPen::colorChangePS);
// Field names are the names the content files use. Fields of a registered base come with Inherits;
// Setter reads a field that the type must set through one of its operations.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/serialize/FieldReader.h"
#include "engine/serialize/TypeInfo.h"

namespace Engine {

template <class C>
class TypeDescriptor {
 public:
  using Finder = std::function<const TypeInfo*(std::type_index)>;
  TypeDescriptor(TypeInfo& info, Finder find) : info_(info), find_(std::move(find)) {}

  template <class Owner, class T>
  TypeDescriptor& Field(const std::string& name, T Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>, "the field must belong to the type or one of its bases");
    FieldInfo field;
    field.name = name;
    field.read = [member](void* object, const nlohmann::json& value, ReadContext& context) {
      ReadValue(value, static_cast<C*>(object)->*member, context);
    };
    field.collectAssets = [](const nlohmann::json& value, const TypeRegistry& types,
                             std::vector<AssetReference>& out) { CollectAssets<T>(value, types, out); };
    if constexpr (std::is_same_v<T, float>) {
      field.floats = [member](void* object) { return &(static_cast<C*>(object)->*member); };
      field.floatCount = 1;
    } else if constexpr (std::is_same_v<T, vec2> || std::is_same_v<T, vec3> || std::is_same_v<T, vec4>) {
      field.floats = [member](void* object) { return &(static_cast<C*>(object)->*member)[0]; };
      field.floatCount = T::length();
    } else if constexpr (std::is_same_v<T, Color>) {
      field.floats = [member](void* object) { return &(static_cast<C*>(object)->*member).r; };
      field.floatCount = 4;
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // A field written through an operation of the type, for state that must stay consistent with the
  // rest of the object (a renderer's materials and their ownership).
  template <class Owner, class T>
  TypeDescriptor& Setter(const std::string& name, void (Owner::*set)(T)) {
    static_assert(std::is_base_of_v<Owner, C>, "the operation must belong to the type or one of its bases");
    using Value = std::decay_t<T>;
    FieldInfo field;
    field.name = name;
    field.read = [set](void* object, const nlohmann::json& value, ReadContext& context) {
      Value read{};
      ReadValue(value, read, context);
      (static_cast<C*>(object)->*set)(std::move(read));
    };
    field.collectAssets = [](const nlohmann::json& value, const TypeRegistry& types,
                             std::vector<AssetReference>& out) { CollectAssets<Value>(value, types, out); };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // Takes over every field of the base type, which must be registered first.
  template <class Base>
  TypeDescriptor& Inherits() {
    static_assert(std::is_base_of_v<Base, C>);
    const TypeInfo* base = find_(typeid(Base));
    if (!base) return *this;
    for (const FieldInfo& field : base->fields) {
      FieldInfo copy = field;
      copy.read = [read = field.read](void* object, const nlohmann::json& value, ReadContext& context) {
        read(static_cast<Base*>(static_cast<C*>(object)), value, context);
      };
      if (field.floats) {
        copy.floats = [floats = field.floats](void* object) {
          return floats(static_cast<Base*>(static_cast<C*>(object)));
        };
      }
      info_.fields.push_back(std::move(copy));
    }
    return *this;
  }

 private:
  TypeInfo& info_;
  Finder find_;
};

}  // namespace Engine
