// Reads the bindings of an event-typed field of a content file: a list of calls such as
// [{"target": "LevelManager", "call": "QuitLevel"}], each naming an object of the same file, optionally
// the component type on it ("component"), a method registered with TypeDescriptor::Method and its
// argument ("arg"). The calls are resolved once the whole file is built; every problem is recorded
// at the binding's path. It keeps nothing after the read.
#pragma once

#include <functional>

#include "nlohmann/json.hpp"

namespace Engine {

class Component;
class ReadContext;

class EventBindingReader {
 public:
  // Adds one resolved call to the event, as a listener that lives as long as `target`.
  using Listen = std::function<void(const Component& target, std::function<void()> call)>;

  static void Read(const nlohmann::json& value, ReadContext& context, Listen listen);
};

}  // namespace Engine
