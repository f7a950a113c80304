/*
 * Relays one watched event into the record's own event. Both Initialize forms settle the target,
 * the one by name through NamedEvents; StartListening then hooks a relay to it, and StopListening
 * takes off what was hooked. Initialize must come before StartListening, which does nothing
 * without a target.
 */
#include "kit/utilities/input/ListenToEvent.h"

#include "engine/core/Log.h"
#include "kit/utilities/input/NamedEvents.h"

namespace KeloUtilities {

ListenToEvent::ListenToEvent() : onEventFired_(std::make_shared<Engine::Event<>>()) {}

// A copy names the same target but has its own relay event and is not listening yet.
ListenToEvent::ListenToEvent(const ListenToEvent& other)
    : GO(other.GO),
      ComponentName(other.ComponentName),
      EventName(other.EventName),
      onEventFired_(std::make_shared<Engine::Event<>>()) {}

// The self check matters: without it, assigning a record to itself would cut its relays. Listeners
// of the old OnEventFired are not carried over.
ListenToEvent& ListenToEvent::operator=(const ListenToEvent& other) {
  if (this == &other) return *this;
  StopListening();
  GO = other.GO;
  ComponentName = other.ComponentName;
  EventName = other.EventName;
  targetEvent_ = nullptr;
  onEventFired_ = std::make_shared<Engine::Event<>>();
  return *this;
}

void ListenToEvent::Initialize(Engine::Event<>* target, std::function<void()> onTargetEventFired) {
  // The handles in relays_ belong to the old target, so they are removed before targetEvent_
  // changes.
  StopListening();
  targetEvent_ = target;
  if (onTargetEventFired) onEventFired_->AddListener(std::move(onTargetEventFired));
}

void ListenToEvent::Initialize(std::function<void()> onTargetEventFired) {
  Engine::Event<>* target = GO ? NamedEvents::Find(*GO, ComponentName, EventName) : nullptr;
  if (!target) {
    Engine::Log::Error("ListenToEvent found no event '" + EventName + "' of a " + ComponentName + " on '" +
                       (GO ? GO->name : std::string("no object")) +
                       "'; check GO, ComponentName and EventName (and that the event is registered)");
  }
  // Runs even when nothing was found: the callback is still added, but StartListening then has no
  // target to hook.
  Initialize(target, std::move(onTargetEventFired));
}

void ListenToEvent::StartListening() {
  Engine::Event<>* target = targetEvent_.get();
  if (!target) return;
  // A weak pointer, not `this`, is captured, so the target may fire after this record is gone.
  std::weak_ptr<Engine::Event<>> relay = onEventFired_;
  relays_.push_back(target->AddListener([relay] {
    if (const auto fired = relay.lock()) fired->Invoke();
  }));
}

// A target that is gone took its listeners, the relays among them, with it.
void ListenToEvent::StopListening() {
  if (Engine::Event<>* target = targetEvent_.get()) {
    for (Engine::Event<>::Handle relay : relays_) target->RemoveListener(relay);
  }
  relays_.clear();
}

}  // namespace KeloUtilities
