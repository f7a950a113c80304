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
  StopListening();
  targetEvent_ = target;
  targetOwner_ = nullptr;
  ownerKnown_ = false;
  if (onTargetEventFired) onEventFired_->AddListener(std::move(onTargetEventFired));
}

void ListenToEvent::Initialize(std::function<void()> onTargetEventFired) {
  Engine::Component* owner = nullptr;
  Engine::Event<>* target = GO ? NamedEvents::Find(*GO, ComponentName, EventName, &owner) : nullptr;
  if (!target) {
    Engine::Log::Error("ListenToEvent found no event '" + EventName + "' of a " + ComponentName + " on '" +
                       (GO ? GO->name : std::string("no object")) +
                       "'; check GO, ComponentName and EventName (and that the event is registered)");
  }
  Initialize(target, std::move(onTargetEventFired));
  targetOwner_ = owner;
  ownerKnown_ = owner != nullptr;
}

void ListenToEvent::StartListening() {
  if (!TargetAlive()) return;
  std::weak_ptr<Engine::Event<>> relay = onEventFired_;
  relays_.push_back(targetEvent_->AddListener([relay] {
    if (const auto fired = relay.lock()) fired->Invoke();
  }));
}

void ListenToEvent::StopListening() {
  if (TargetAlive()) {
    for (Engine::Event<>::Handle relay : relays_) targetEvent_->RemoveListener(relay);
  }
  relays_.clear();
}

bool ListenToEvent::TargetAlive() const {
  return targetEvent_ && (!ownerKnown_ || targetOwner_);
}

}  // namespace KeloUtilities
