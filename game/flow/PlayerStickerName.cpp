/*
 * Reads the number back out of a player sticker's name.
 */
#include "game/flow/PlayerStickerName.h"

#include "game/flow/StoredList.h"

std::optional<int32_t> PlayerStickerName::NumberOf(const std::string& name) {
  const std::string prefix = Of(0).substr(0, Of(0).size() - 1);
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  const std::optional<int32_t> number = StoredList::ParseInt(name.substr(prefix.size()));
  // Rebuilding the name rejects other spellings: "MySticker07" parses as 7, but Of(7) is
  // "MySticker7".
  return number && *number > 0 && Of(*number) == name ? number : std::nullopt;
}
