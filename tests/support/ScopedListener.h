// A listener a test adds to a long-lived event (a static hub's, say) and that goes away with the
// test's scope, so that a callback capturing the test's locals never runs after the test has ended.
#pragma once

#include <utility>

#include "engine/core/Event.h"

template <class... Args>
class ScopedListener {
 public:
  ScopedListener(Engine::Event<Args...>& event, typename Engine::Event<Args...>::Callback callback)
      : event_(event), handle_(event.AddListener(std::move(callback))) {}
  ~ScopedListener() { event_.RemoveListener(handle_); }
  ScopedListener(const ScopedListener&) = delete;
  ScopedListener& operator=(const ScopedListener&) = delete;

 private:
  Engine::Event<Args...>& event_;
  typename Engine::Event<Args...>::Handle handle_;
};
