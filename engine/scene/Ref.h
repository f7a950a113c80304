// A safe reference to a game object or component: reads as none once its target is destroyed.
// Cheap to copy; holds no ownership. Use it for every scene object kept beyond the current call.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? static_cast<const Object*>(target)->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::shared_ptr<LifeToken> token_;
};

}  // namespace Engine
