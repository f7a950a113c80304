// The builder through which a type lists its designer-set fields, one line per field:
//   types.Component<ColoringPen>("ColoringPen").Field("colorChangePS", &ColoringPen::colorChangePS);
// Field names are the names the content files use. Fields of a registered base come with Inherits;
// Setter reads a field that the type must set through one of its operations; Method names an
// operation that events in the files may call: .Method("QuitLevel", &LevelManager::QuitLevel).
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

  // An operation with no argument that an event binding may call by `name`.
  template <class Owner>
  TypeDescriptor& Method(const std::string& name, void (Owner::*method)()) {
    static_assert(std::is_base_of_v<Owner, C>, "the operation must belong to the type or one of its bases");
    return AddMethod(name, MethodArgument::None, [method](void* object, const nlohmann::json&) {
      return std::function<void()>([target = static_cast<C*>(object), method] { (target->*method)(); });
    });
  }

  // An operation of one int, float or string argument, which the binding gives as "arg".
  template <class Owner, class A>
  TypeDescriptor& Method(const std::string& name, void (Owner::*method)(A)) {
    static_assert(std::is_base_of_v<Owner, C>, "the operation must belong to the type or one of its bases");
    using Value = std::decay_t<A>;
    static_assert(
        std::is_same_v<Value, int> || std::is_same_v<Value, float> || std::is_same_v<Value, std::string>,
        "an event may pass an int, a float or a string");
    const MethodArgument kind = std::is_same_v<Value, int>     ? MethodArgument::Int
                                : std::is_same_v<Value, float> ? MethodArgument::Float
                                                               : MethodArgument::String;
    return AddMethod(name, kind, [method](void* object, const nlohmann::json& arg) {
      return std::function<void()>(
          [target = static_cast<C*>(object), method, value = arg.get<Value>()] { (target->*method)(value); });
    });
  }

  // Takes over every field and method of the base type, which must be registered first.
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
    for (const MethodInfo& method : base->methods) {
      MethodInfo copy = method;
      copy.bind = [bind = method.bind](void* object, const nlohmann::json& arg) {
        return bind(static_cast<Base*>(static_cast<C*>(object)), arg);
      };
      info_.methods.push_back(std::move(copy));
    }
    return *this;
  }

 private:
  TypeDescriptor& AddMethod(const std::string& name, MethodArgument argument,
                            std::function<std::function<void()>(void*, const nlohmann::json&)> bind) {
    info_.methods.push_back({name, argument, std::move(bind)});
    return *this;
  }

  TypeInfo& info_;
  Finder find_;
};

}  // namespace Engine
