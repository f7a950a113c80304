// The names of the stickers a player made from their own pictures ("MySticker<N>"), kept apart from the
// built-in ones wherever progress is counted: a room opens only for the game's own stickers. A plain
// rule with no state; the importer names its stickers by it and the browser build, which imports
// nothing, still reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class PlayerStickerName {
 public:
  static std::string Of(int32_t number) { return "MySticker" + std::to_string(number); }
  // The number of a name Of made (1 or more); none for any other text.
  static std::optional<int32_t> NumberOf(const std::string& name);
  static bool Is(const std::string& name) { return NumberOf(name).has_value(); }
};
