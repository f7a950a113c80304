#include "game/flow/Chapter.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

bool Chapter::IsFull() const {
  if (!stickingSurface) {
    Engine::Log::Error("Chapter '" + gameObject().name +
                       "' has no sticking surface: set its stickingSurface to the room's wall");
    return false;
  }
  return stickingSurface->StickersCount() >= stickersCount;
}
