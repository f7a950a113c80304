/*
 * Looks up a type's fields and methods by name and lists those names for messages, through two
 * shared templates.
 */
#include "engine/serialize/TypeInfo.h"

namespace Engine {
namespace {

// Fields and methods alike are found, and listed in messages, by their names.
template <class Item>
const Item* Named(const std::vector<Item>& items, const std::string& name) {
  // The first match wins if a name occurs twice. The pointer refers into the vector, so adding
  // items may invalidate it.
  for (const Item& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

template <class Item>
std::string Names(const std::vector<Item>& items) {
  std::string names;
  // The separator precedes all but the first name: "a", then "a, b".
  for (const Item& item : items) names += (names.empty() ? "" : ", ") + item.name;
  return names.empty() ? std::string("none") : names;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
  return Named(fields, fieldName);
}

std::string TypeInfo::FieldNames() const {
  return Names(fields);
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
  return Named(methods, methodName);
}

std::string TypeInfo::MethodNames() const {
  return Names(methods);
}

}  // namespace Engine
