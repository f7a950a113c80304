/*
 * Keeps the registered types and uses them to read JSON values into C++ objects. Add creates the
 * entry that a descriptor then fills; ReadRecord picks a custom reader or the field list, and
 * ReadFields hands each key to its field's reader, which reports to the context. CollectAssets
 * follows the same choice without needing an object, so assets can be found before anything is
 * built.
 */
#include "engine/serialize/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

TypeRegistry& TypeRegistry::Global() {
  // Allocated once and never deleted, so it remains usable while other statics are destroyed.
  // RegisterEngineTypes gets the registry as an argument because calling Global() during this
  // initialization would re-enter it.
  static TypeRegistry* global = [] {
    auto* types = new TypeRegistry();
    RegisterEngineTypes(*types);
    return types;
  }();
  return *global;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
  if (byName_.count(name) && byName_[name]->type != type) {
    Log::Error("Two types are registered as '" + name + "': the later one wins; rename one");
  }
  auto& slot = types_[type];
  // An existing entry is emptied in place when its type is registered again, so pointers from Find
  // and byName_ stay valid while old fields go.
  if (!slot) slot = std::make_unique<TypeInfo>();
  *slot = TypeInfo{};
  slot->name = name;
  slot->type = type;
  // On a name clash only this lookup changes hands; the earlier type is still found by its type
  // index.
  byName_[name] = slot.get();
  return *slot;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto found = types_.find(type);
  return found == types_.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::FindByName(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
  if (const TypeInfo* info = Find(type)) return info->name;
  if (const auto custom = customs_.find(type); custom != customs_.end()) return custom->second.name;
  if (const auto table = enums_.find(type); table != enums_.end()) return table->second.name;
  return std::string("unregistered type ") + type.name();
}

void TypeRegistry::ReadFields(const TypeInfo& info, void* object, const nlohmann::json& value,
                              ReadContext& context, std::initializer_list<const char*> reserved) const {
  if (!value.is_object()) return context.Error("expected an object of " + info.name + " fields");
  for (const auto& [key, fieldValue] : value.items()) {
    const std::string& name = key;  // clang 14 cannot capture a structured binding
    // Compares text, not pointers, since name is a std::string.
    if (std::find_if(reserved.begin(), reserved.end(), [&name](const char* r) { return name == r; }) !=
        reserved.end())
      continue;
    // Lives until the end of this pass, so an unknown key and a problem inside the field's reader
    // both carry the key in their path.
    ReadContext::Scope scope(context, "." + key);
    const FieldInfo* field = info.FindField(key);
    if (!field) {
      context.Error("unknown field of " + info.name + "; its fields are: " + info.FieldNames());
      // Reading goes on, so one load reports all unknown keys of the object.
      continue;
    }
    field->read(object, fieldValue, context);
  }
}

bool TypeRegistry::ReadRecord(std::type_index type, void* object, const nlohmann::json& value,
                              ReadContext& context) const {
  // A custom reader takes precedence over a field list registered for the same type.
  if (const auto custom = customs_.find(type); custom != customs_.end()) {
    custom->second.read(value, object, context);
    return true;
  }
  const TypeInfo* info = Find(type);
  if (!info) return false;
  ReadFields(*info, object, value, context);
  // True means the type is known, not that the value was good; problems are in the context.
  return true;
}

void TypeRegistry::CollectAssets(std::type_index type, const nlohmann::json& value,
                                 std::vector<AssetReference>& out) const {
  if (const auto custom = customs_.find(type); custom != customs_.end()) {
    if (custom->second.collect) custom->second.collect(value, out);
    return;
  }
  const TypeInfo* info = Find(type);
  // A value of the wrong shape is passed over silently here; ReadFields reports it.
  if (!info || !value.is_object()) return;
  for (const auto& [key, fieldValue] : value.items()) {
    if (const FieldInfo* field = info->FindField(key)) field->collectAssets(fieldValue, *this, out);
  }
}

bool TypeRegistry::ReadEnum(std::type_index type, const nlohmann::json& value, long long& out,
                            ReadContext& context) const {
  const auto table = enums_.find(type);
  if (table == enums_.end()) {
    context.Error("this field's enum type is not registered: register it with TypeRegistry::Enum");
    return false;
  }
  std::string names;
  for (const auto& [name, number] : table->second.values) {
    // Names must match exactly, case included. A number never matches, so it ends in the error
    // below with out unchanged.
    if (value.is_string() && value.get<std::string>() == name) {
      out = number;
      return true;
    }
    // Collected along the way, so the list is complete only when nothing matched.
    names += (names.empty() ? "" : ", ") + name;
  }
  context.Error("expected a " + table->second.name + " by name: one of " + names);
  return false;
}

}  // namespace Engine
