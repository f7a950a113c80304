// A running 64-bit hash of plain values, for stamps that tell whether anything a result depends on
// changed since the last time (the renderer's still view). Not for storage or security: two different
// inputs may in rare cases hash alike. A plain value; header-only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace Engine {

class StampHash {
 public:
  void AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * kPrime;
  }
  template <class T>
  StampHash& Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "hash plain values only");
    AddBytes(&value, sizeof value);
    return *this;
  }
  StampHash& Add(const std::string& text) {
    Add(text.size());
    AddBytes(text.data(), text.size());
    return *this;
  }
  uint64_t value() const { return value_; }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;  // 64-bit FNV-1a
  uint64_t value_ = 14695981039346656037ull;
};

}  // namespace Engine
