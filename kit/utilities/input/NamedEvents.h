// The parameterless events that content can name: a component type's name and an event's name lead
// to that event on a component of a scene object. Components register their events once at start
// (RegisterUtilitiesTypes and its game-side twin); ListenToEvent looks them up. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace KeloUtilities {

class NamedEvents {
 public:
  NamedEvents() = delete;

  template <class C>
  static void Add(const std::string& componentName, const std::string& eventName,
                  Engine::Event<> C::*member) {
    Entries().push_back(
        {componentName, eventName, [member](Engine::Component& component) -> Engine::Event<>* {
           auto* typed = dynamic_cast<C*>(&component);
           return typed ? &(typed->*member) : nullptr;
         }});
  }
  // The event `eventName` of the component named `componentName` on `object`, or none.
  static Engine::Event<>* Find(const Engine::GameObject& object, const std::string& componentName,
                               const std::string& eventName);

 private:
  struct Entry {
    std::string componentName;
    std::string eventName;
    std::function<Engine::Event<>*(Engine::Component&)> get;
  };
  static std::vector<Entry>& Entries();
};

}  // namespace KeloUtilities
