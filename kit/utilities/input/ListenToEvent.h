// Waits for one parameterless event and relays it through OnEventFired, so designers can point a
// step at "this component's event" in data (GO, ComponentName, EventName). A plain record held by its
// user; it keeps the watched event through a safe reference, so the event (or the object it belongs
// to) may be destroyed while it listens: the record then watches nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KeloUtilities {

class ListenToEvent {
 public:
  ListenToEvent();
  ListenToEvent(const ListenToEvent& other);
  ListenToEvent& operator=(const ListenToEvent& other);

  // Designer-set, for the initialisation by name.
  Engine::Ref<Engine::GameObject> GO;
  std::string ComponentName;
  std::string EventName;

  // Raised each time the watched event fires while listening.
  Engine::Event<>& OnEventFired() { return *onEventFired_; }

  // Watches `target` while it lives; `onTargetEventFired` (if any) is added to OnEventFired, once more
  // per call.
  void Initialize(Engine::Event<>* target, std::function<void()> onTargetEventFired);
  // Watches the event named EventName of the component named ComponentName on GO.
  void Initialize(std::function<void()> onTargetEventFired);
  // Adds the relay to the watched event (again, if called again).
  void StartListening();
  // Removes every relay this record added.
  void StopListening();
  // The watched event; none once it is destroyed.
  Engine::Event<>* targetEvent() const { return targetEvent_.get(); }

 private:
  // Shared with the relays, which hold it weakly: a relay left on a target after this record is gone
  // does nothing.
  std::shared_ptr<Engine::Event<>> onEventFired_;
  Engine::EventRef<> targetEvent_;
  std::vector<Engine::Event<>::Handle> relays_;
};

}  // namespace KeloUtilities
