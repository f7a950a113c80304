#include "game/flow/Chapter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/flow/PlayerStickerName.h"

bool Chapter::IsFull() const {
  if (!stickingSurface) {
    Engine::Log::Error("Chapter '" + gameObject().name +
                       "' has no sticking surface: set its stickingSurface to the room's wall");
    return false;
  }
  // A player's own stickers decorate the room but open nothing: the rooms follow the game's stickers.
  const std::vector<std::string>& names = stickingSurface->State().stickers;
  const auto counted = std::count_if(names.begin(), names.end(),
                                     [](const std::string& name) { return !PlayerStickerName::Is(name); });
  return counted >= stickersCount;
}
