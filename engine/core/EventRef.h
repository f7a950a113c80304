// A safe reference to an event: reads as none once the event is destroyed, which for an event that is
// a member of a game object or component is when that object really goes. Cheap to copy; holds no
// ownership. Use it for every event kept beyond the current call, never a raw Event pointer.
#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace Engine {

template <class... Args>
class EventRef {
 public:
  EventRef() = default;
  EventRef(std::nullptr_t) {}
  EventRef(Event<Args...>* event) : token_(event ? event->lifeToken() : nullptr) {}

  Event<Args...>* get() const { return token_ ? static_cast<Event<Args...>*>(token_->event) : nullptr; }
  Event<Args...>* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<EventLifeToken> token_;
};

}  // namespace Engine
