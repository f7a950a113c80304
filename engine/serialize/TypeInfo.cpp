#include "engine/serialize/TypeInfo.h"

namespace Engine {

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

std::string TypeInfo::FieldNames() const {
  std::string names;
  for (const FieldInfo& field : fields) names += (names.empty() ? "" : ", ") + field.name;
  return names.empty() ? std::string("none") : names;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
  for (const MethodInfo& method : methods) {
    if (method.name == methodName) return &method;
  }
  return nullptr;
}

std::string TypeInfo::MethodNames() const {
  std::string names;
  for (const MethodInfo& method : methods) names += (names.empty() ? "" : ", ") + method.name;
  return names.empty() ? std::string("none") : names;
}

}  // namespace Engine
