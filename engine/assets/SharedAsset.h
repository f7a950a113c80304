// An engine value that is not an asset itself (a texture, a material) held as one, so that the asset
// database loads it once by name and shares it. Value() hands out the value sharing the holder's
// ownership: while anything uses the value, the database keeps the asset. Made by the value's loader.
#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Asset.h"

namespace Engine {

template <class T>
class SharedAsset final : public Asset {
 public:
  explicit SharedAsset(std::shared_ptr<T> value) : value_(std::move(value)) {}

  // The held value; none when `holder` is none.
  static std::shared_ptr<T> Value(const std::shared_ptr<SharedAsset>& holder) {
    return holder && holder->value_ ? std::shared_ptr<T>(holder, holder->value_.get()) : nullptr;
  }

 private:
  std::shared_ptr<T> value_;
};

}  // namespace Engine
