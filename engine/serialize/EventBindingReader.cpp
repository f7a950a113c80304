/*
 * Turns a JSON list of calls into listeners on an event, in two stages. While the file is read,
 * each entry is parsed and checked for its form, then handed to the context as a deferred
 * reference to its target object. When the context delivers that object, the component and method
 * are found, the argument is checked against the method's kind, and the bound call goes to the
 * caller's `listen`. Problems of the first stage are recorded directly, and those of the second
 * are returned as text, where an empty string means success.
 */
#include "engine/serialize/EventBindingReader.h"

#include <limits>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/serialize/FieldReader.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

// Holds copies of the JSON values, so that the deferred stage does not depend on the document.
// Only the type description is a pointer, and it belongs to the registry.
struct Binding {
  std::string target;
  const TypeInfo* component = nullptr;  // none: the one component of the target with the method
  std::string call;
  nlohmann::json arg;  // null when the binding gives none
};

// The method found for a binding on its target object.
struct Callee {
  Component* component = nullptr;
  const TypeInfo* type = nullptr;
  const MethodInfo* method = nullptr;
};

const char* const kForm = "(a call is {\"target\": \"Root/Child\", \"call\": \"Method\"})";

// False means that the binding cannot be used. An optional key that is absent gives true and
// leaves `out` as it was; a key that is present with another JSON type is an error even when
// optional.
bool ReadString(const nlohmann::json& node, const char* key, bool required, std::string& out,
                ReadContext& context) {
  const auto found = node.find(key);
  if (found == node.end()) {
    if (required) context.Error(std::string("a call needs \"") + key + "\" " + kForm);
    return !required;
  }
  if (!found->is_string()) {
    context.Error(std::string("expected \"") + key + "\" to be a string");
    return false;
  }
  out = found->get<std::string>();
  return true;
}

bool ParseBinding(const nlohmann::json& node, Binding& binding, ReadContext& context) {
  if (!node.is_object()) {
    context.Error(std::string("expected a call ") + kForm);
    return false;
  }
  // Reading goes on after a fault, so that one pass reports every problem of the call.
  bool good = true;
  for (const auto& [key, value] : node.items()) {
    if (key != "target" && key != "component" && key != "call" && key != "arg") {
      context.Error("unknown key '" + key + "' of a call; its keys are: target, component, call, arg");
      good = false;
    }
  }
  std::string component;
  // ReadString stands left of `&&` so that it runs even when `good` is already false; the other
  // way round, the first fault would hide the later ones.
  good = ReadString(node, "target", true, binding.target, context) && good;
  good = ReadString(node, "call", true, binding.call, context) && good;
  good = ReadString(node, "component", false, component, context) && good;
  if (!component.empty()) {
    binding.component = context.types().FindByName(component);
    // A registered type without `componentOn` is not usable as a component, so it is refused like
    // an unknown name. FindNamed relies on this check when it calls `componentOn`.
    if (!binding.component || !binding.component->componentOn) {
      context.Error("unknown component type '" + component + "': register it in C++");
      good = false;
    }
  }
  if (const auto arg = node.find("arg"); arg != node.end()) binding.arg = *arg;
  return good;
}

// Needs `binding.component` to be set. Gives an empty string when `callee` is complete, else the
// problem.
std::string FindNamed(const GameObject& target, const Binding& binding, Callee& callee) {
  callee.type = binding.component;
  callee.component = binding.component->componentOn(target);
  if (!callee.component) return "the object '" + target.name + "' has no " + binding.component->name;
  callee.method = callee.type->FindMethod(binding.call);
  if (!callee.method) {
    return callee.type->name + " has no method '" + binding.call +
           "' registered; its methods are: " + callee.type->MethodNames();
  }
  return {};
}

// Without "component": the one component of the target whose registered type has the method.
std::string FindByMethod(const GameObject& target, const Binding& binding, const TypeRegistry& types,
                         Callee& callee) {
  int matches = 0;
  std::string offered;
  for (const auto& component : target.components()) {
    const Component& held = *component;
    // Looks up the object's dynamic type, not Component. Unregistered components are skipped and
    // do not appear in the message either.
    const TypeInfo* type = types.Find(typeid(held));
    if (!type) continue;
    offered += (offered.empty() ? "" : "; ") + type->name + ": " + type->MethodNames();
    if (const MethodInfo* method = type->FindMethod(binding.call)) {
      callee = {component.get(), type, method};
      ++matches;
    }
  }
  // With several matches `callee` holds the last one, but the returned problem keeps the caller
  // from using it.
  if (matches > 1) {
    return "several components of '" + target.name + "' have a method '" + binding.call +
           "': say which with \"component\"";
  }
  if (matches == 0) {
    return "no component of '" + target.name + "' has a method '" + binding.call + "' registered (" +
           (offered.empty() ? std::string("it has no registered components") : offered) + ")";
  }
  return {};
}

// An absent "arg" and an explicit null are the same here: both pass for a method without argument
// and fail for the other kinds.
std::string CheckArgument(const MethodInfo& method, const TypeInfo& type, const nlohmann::json& arg) {
  const std::string name = type.name + "." + method.name;
  switch (method.argument) {
    case MethodArgument::None:
      return arg.is_null() ? std::string() : name + " takes no argument: remove \"arg\"";
    case MethodArgument::Int:
      // Unsigned values are compared apart, since 18446744073709551615 read as a long long would
      // become -1 and pass. A number written 2.0 is stored as floating point, so it is refused
      // here, though a Float method takes both 2 and 2.0.
      if (arg.is_number_unsigned()
              ? arg.get<unsigned long long>() <= std::numeric_limits<int>::max()
              : arg.is_number_integer() && arg.get<long long>() >= std::numeric_limits<int>::min() &&
                    arg.get<long long>() <= std::numeric_limits<int>::max())
        return {};
      return name + " takes a whole number (of an int's range) as \"arg\"";
    case MethodArgument::Float:
      return FieldReading::IsFloat(arg) ? std::string()
                                        : name + " takes a number (of a float's range) as \"arg\"";
    case MethodArgument::String:
      return arg.is_string() ? std::string() : name + " takes a string as \"arg\"";
  }
  return {};
}

void ReadBinding(const nlohmann::json& node, ReadContext& context, const EventBindingReader::Listen& listen) {
  Binding binding;
  if (!ParseBinding(node, binding, context)) return;
  const TypeRegistry& types = context.types();
  // The callback can run after this function has returned, so `binding` and `listen` are captured
  // by value. The registry is captured by reference and must still exist when the callback runs.
  context.DeferReference(binding.target, [binding, &types, listen](GameObject& target) {
    Callee callee;
    std::string problem =
        binding.component ? FindNamed(target, binding, callee) : FindByMethod(target, binding, types, callee);
    // Method and type are set only when the search succeeded, so the argument check must not run
    // after a problem.
    if (problem.empty()) problem = CheckArgument(*callee.method, *callee.type, binding.arg);
    if (!problem.empty()) return problem;
    listen(*callee.component,
           callee.method->bind(callee.type->fieldsOfComponent(*callee.component), binding.arg));
    return std::string();
  });
}

}  // namespace

void EventBindingReader::Read(const nlohmann::json& value, ReadContext& context, Listen listen) {
  if (!value.is_array()) return context.Error(std::string("expected a list of calls ") + kForm);
  for (size_t i = 0; i < value.size(); ++i) {
    // Puts the index into the error path, such as [2] for the third call. A faulty call does not
    // stop the ones after it.
    ReadContext::Scope scope(context, '[' + std::to_string(i) + ']');
    ReadBinding(value[i], context, listen);
  }
}

}  // namespace Engine
