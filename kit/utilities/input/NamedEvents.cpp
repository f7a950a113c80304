/*
 * Searches the registered entries by both names, then tries each live component of the object
 * until an entry's typed getter yields an event; a component of another type yields null.
 */
#include "kit/utilities/input/NamedEvents.h"

namespace KeloUtilities {

// A static inside the function is built on first use, so Add works even during static
// initialisation elsewhere.
std::vector<NamedEvents::Entry>& NamedEvents::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

Engine::Event<>* NamedEvents::Find(const Engine::GameObject& object, const std::string& componentName,
                                   const std::string& eventName) {
  for (const Entry& entry : Entries()) {
    if (entry.componentName != componentName || entry.eventName != eventName) continue;
    for (const auto& component : object.components()) {
      if (component->IsDestroying()) continue;
      if (Engine::Event<>* event = entry.get(*component)) return event;
    }
  }
  return nullptr;
}

}  // namespace KeloUtilities
