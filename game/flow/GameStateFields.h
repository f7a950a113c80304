// The game's state as a recording checks it: the progress counters, the coins, the level's section,
// the sticker's peel value and colouring, and the poses of the stuck stickers. Read from the scene's
// singletons whenever asked, so it outlives a reload of the scene; it changes nothing. Owned by the app
// for a recorded or replayed run.
#pragma once

#include "engine/replay/StateSource.h"

class GameStateFields final : public Engine::StateSource {
 public:
  Engine::StateFields Fields() const override;
};
