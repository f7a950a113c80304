// What a recording checks of a run: the game names the fields of its state (progress, coins, the
// section, ...) with their values as text. Implemented by the game, read by the recorder and the replay
// every few frames; reading the fields must change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Named values in a fixed order ("coins" = "120"); a replay compares them one by one.
using StateFields = std::vector<std::pair<std::string, std::string>>;

// FNV-1a of `text`, continuing from `hash`: folds a long list (every stuck sticker) into one short field.
inline uint64_t HashText(std::string_view text, uint64_t hash = 14695981039346656037ull) {
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

class StateSource {
 public:
  virtual ~StateSource() = default;
  virtual StateFields Fields() const = 0;
};

}  // namespace Engine
