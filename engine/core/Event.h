// A typed engine event, declared as a member of the object that raises it (`Event<>`, `IntEvent`, ...).
// Raising calls the listeners in the order they were added. During a raise, a listener added is first
// called on the next raise, and a listener removed is not called if it has not been reached yet.
// A listener bound to a scene object (a member function or an owned callback) is skipped once that
// object is destroyed. A copied event has no listeners. Keep an event beyond the current call through
// an EventRef, which reads as none once the event is destroyed (with the object it is a member of).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

// Shared by an event and the safe references to it; cleared when the event is destroyed.
struct EventLifeToken {
  void* event = nullptr;  // none once the event is destroyed
};

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Handle = uint64_t;

  Event() = default;
  // A copy (of a cloned component, say) starts with no listeners: they listen to the original. It is
  // another event, with a life token of its own.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  ~Event() {
    if (token_) token_->event = nullptr;
  }

  // Made on first use, so that events nobody keeps a reference to cost no allocation.
  const std::shared_ptr<EventLifeToken>& lifeToken() const {
    if (!token_) token_ = std::make_shared<EventLifeToken>(EventLifeToken{const_cast<Event*>(this)});
    return token_;
  }

  // A free callback; remove it with the returned handle.
  Handle AddListener(Callback callback) { return Add(std::move(callback), nullptr, {}, nullptr); }

  // A callback that lives as long as `owner`: skipped once the owner is destroyed.
  Handle AddListener(const Object* owner, Callback callback) {
    return Add(std::move(callback), nullptr, {}, owner ? owner->lifeToken() : nullptr);
  }

  // A member function; remove it by naming the same object and function.
  template <class T>
  Handle AddListener(T* target, void (T::*method)(Args...)) {
    return Add([target, method](Args... args) { (target->*method)(args...); }, target, KeyOf(method),
               LifeOf(target));
  }

  void RemoveListener(Handle handle) {
    for (Listener& listener : listeners_) {
      if (listener.handle == handle) listener.removed = true;
    }
    CompactIfIdle();
  }

  // Removes the most recently added listener with this object and member function.
  template <class T>
  void RemoveListener(T* target, void (T::*method)(Args...)) {
    const MethodKey key = KeyOf(method);
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (!it->removed && it->target == target && it->key == key) {
        it->removed = true;
        break;
      }
    }
    CompactIfIdle();
  }

  void RemoveAllListeners() {
    for (Listener& listener : listeners_) listener.removed = true;
    CompactIfIdle();
  }

  void Invoke(Args... args) {
    ++raising_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (listeners_[i].removed) continue;
      if (listeners_[i].life && !listeners_[i].life->object) continue;
      // Copied, so that the listener may add or remove listeners while it runs.
      Callback callback = listeners_[i].callback;
      callback(args...);
    }
    --raising_;
    CompactIfIdle();
  }

  size_t listenerCount() const {
    size_t count = 0;
    for (const Listener& listener : listeners_) count += listener.removed ? 0 : 1;
    return count;
  }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Listener {
    Handle handle;
    Callback callback;
    const void* target;
    MethodKey key;
    std::shared_ptr<LifeToken> life;
    bool removed = false;
  };

  template <class M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer too large");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  template <class T>
  static std::shared_ptr<LifeToken> LifeOf(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(target)->lifeToken();
    } else {
      return nullptr;
    }
  }

  Handle Add(Callback callback, const void* target, MethodKey key, std::shared_ptr<LifeToken> life) {
    listeners_.push_back({nextHandle_, std::move(callback), target, key, std::move(life)});
    return nextHandle_++;
  }

  // Removed listeners leave the list only when no raise is walking it.
  void CompactIfIdle() {
    if (raising_ == 0) std::erase_if(listeners_, [](const Listener& listener) { return listener.removed; });
  }

  std::vector<Listener> listeners_;
  Handle nextHandle_ = 1;
  int raising_ = 0;
  mutable std::shared_ptr<EventLifeToken> token_;
};

using IntEvent = Event<int>;
using StringEvent = Event<std::string>;

}  // namespace Engine
