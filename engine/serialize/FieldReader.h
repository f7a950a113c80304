// Reads one designer-set value from content JSON into a C++ field of any supported type: numbers,
// bools, strings, vectors, quaternions or Euler angles, colours, enums by name, lists, registered
// records, references to objects or components of the same file by path, assets by name, and the
// calls that an event field makes (EventBindingReader).
// A value of the wrong form leaves the field at its default and records an error at its path.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serialize/EventBindingReader.h"
#include "engine/serialize/ReadContext.h"
#include "nlohmann/json.hpp"

namespace Engine {

class TypeRegistry;

namespace FieldReading {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<Event<A...>> : std::true_type {};
template <class T>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};

// The forms that need no template: each records its own error.
void ReadBool(const nlohmann::json& value, bool& out, ReadContext& context);
void ReadInteger(const nlohmann::json& value, long long& out, long long min, long long max,
                 ReadContext& context);
// A number that a float holds: past float's range the conversion is undefined, so such a number is
// refused wherever a float is read.
bool IsFloat(const nlohmann::json& value);
// A number of at most `limit` either way (a float's or a double's largest); false, recorded, else.
bool ReadFloat(const nlohmann::json& value, double& out, double limit, ReadContext& context);
void ReadString(const nlohmann::json& value, std::string& out, ReadContext& context);
void ReadFloats(const nlohmann::json& value, float* out, int count, ReadContext& context);
void ReadColor(const nlohmann::json& value, vec4& out, ReadContext& context);
void ReadQuaternion(const nlohmann::json& value, quat& out, ReadContext& context);
bool ReadEnum(std::type_index type, const nlohmann::json& value, long long& out, ReadContext& context);
void ReadRecord(std::type_index type, void* object, const nlohmann::json& value, ReadContext& context);
bool IsArrayOfSize(const nlohmann::json& value, size_t size, ReadContext& context);
std::string TypeName(std::type_index type, const ReadContext& context);
std::shared_ptr<void> LoadAsset(std::type_index type, const nlohmann::json& value, ReadContext& context);
// The assets named inside a value of a registered record or of a type with its own reader.
void CollectRegisteredAssets(std::type_index type, const nlohmann::json& value, const TypeRegistry& types,
                             std::vector<AssetReference>& out);

// Data assets share one loader, so they are asked for by their common base.
template <class A>
std::type_index AssetKey() {
  if constexpr (std::is_base_of_v<DataAsset, A>) {
    return typeid(DataAsset);
  } else {
    return typeid(A);
  }
}

template <class A>
void ReadAsset(const nlohmann::json& value, std::shared_ptr<A>& out, ReadContext& context) {
  std::shared_ptr<void> loaded = LoadAsset(AssetKey<A>(), value, context);
  if constexpr (std::is_base_of_v<DataAsset, A>) {
    const auto asset = std::static_pointer_cast<DataAsset>(loaded);
    out = std::dynamic_pointer_cast<A>(asset);
    if (asset && !out)
      context.Error("the data asset '" + asset->name() + "' is of another type: check its \"type\"");
  } else {
    out = std::static_pointer_cast<A>(loaded);
  }
}

template <class T>
void ReadReference(const nlohmann::json& value, Ref<T>& out, ReadContext& context) {
  if (value.is_null()) {
    out = nullptr;
    return;
  }
  if (!value.is_string()) {
    context.Error("expected the path of an object in this file (\"Root/Child\") or null");
    return;
  }
  // The context is unused when T is GameObject; clang warns of an unused capture if it is named.
  context.DeferReference(value.get<std::string>(), [&](GameObject& target) -> std::string {
    if constexpr (std::is_same_v<T, GameObject>) {
      out = &target;
      return {};
    } else {
      T* component = target.GetComponent<T>();
      if (!component) return "the object '" + target.name + "' has no " + TypeName(typeid(T), context);
      out = component;
      return {};
    }
  });
}

// Each call listens to the event for as long as its target component lives; the event's own
// arguments are not passed on.
template <class... A>
void ReadEvent(const nlohmann::json& value, Event<A...>& out, ReadContext& context) {
  EventBindingReader::Read(value, context, [&out](const Component& target, std::function<void()> call) {
    out.AddListener(&target, [call = std::move(call)](A...) { call(); });
  });
}

}  // namespace FieldReading

template <class T>
void ReadValue(const nlohmann::json& value, T& out, ReadContext& context) {
  using namespace FieldReading;
  if constexpr (std::is_same_v<T, bool>) {
    ReadBool(value, out, context);
  } else if constexpr (std::is_integral_v<T>) {
    long long read = out;
    ReadInteger(value, read, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context);
    out = static_cast<T>(read);
  } else if constexpr (std::is_floating_point_v<T>) {
    double read = out;
    if (ReadFloat(value, read, std::numeric_limits<T>::max(), context)) out = static_cast<T>(read);
  } else if constexpr (std::is_same_v<T, std::string>) {
    ReadString(value, out, context);
  } else if constexpr (std::is_enum_v<T>) {
    long long read = 0;
    if (ReadEnum(typeid(T), value, read, context)) out = static_cast<T>(read);
  } else if constexpr (std::is_same_v<T, vec2> || std::is_same_v<T, vec3>) {
    ReadFloats(value, &out[0], T::length(), context);
  } else if constexpr (std::is_same_v<T, vec4>) {
    ReadColor(value, out, context);
  } else if constexpr (std::is_same_v<T, quat>) {
    ReadQuaternion(value, out, context);
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) return context.Error("expected a list");
    out.assign(value.size(), typename T::value_type{});
    for (size_t i = 0; i < value.size(); ++i) {
      // '[' as a char: GCC 12 at -O3 reports a false -Wrestrict for "[" + std::string.
      ReadContext::Scope scope(context, '[' + std::to_string(i) + ']');
      ReadValue(value[i], out[i], context);
    }
  } else if constexpr (IsArray<T>::value) {
    if (!IsArrayOfSize(value, out.size(), context)) return;
    for (size_t i = 0; i < out.size(); ++i) {
      ReadContext::Scope scope(context, '[' + std::to_string(i) + ']');
      ReadValue(value[i], out[i], context);
    }
  } else if constexpr (IsRef<T>::value) {
    ReadReference(value, out, context);
  } else if constexpr (IsAsset<T>::value) {
    ReadAsset(value, out, context);
  } else if constexpr (IsEvent<T>::value) {
    ReadEvent(value, out, context);
  } else {
    ReadRecord(typeid(T), &out, value, context);
  }
}

// The asset names that a value of type T holds (for loading them ahead, over several frames),
// including those inside records and values read by a registered reader (materials, textures).
template <class T>
void CollectAssets(const nlohmann::json& value, const TypeRegistry& types, std::vector<AssetReference>& out) {
  using namespace FieldReading;
  if constexpr (IsAsset<T>::value) {
    if (value.is_string()) out.push_back({AssetKey<typename T::element_type>(), value.get<std::string>()});
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    if (!value.is_array()) return;
    for (const auto& item : value) CollectAssets<typename T::value_type>(item, types, out);
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !IsRef<T>::value &&
                       !IsEvent<T>::value) {
    CollectRegisteredAssets(typeid(T), value, types, out);
  }
}

}  // namespace Engine
