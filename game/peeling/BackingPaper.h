// The backing paper a sticker was peeled off: once the sticker is gone, the used paper slides off
// the table, turning and shrinking, and hides; nothing of it piles up on the table. A component on
// the paper of every sticker template, owned by the paper (the game controller owns the paper itself
// and destroys it with the level); it never destroys its object.
#pragma once

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class BackingPaper : public Engine::ComponentOf<BackingPaper> {
 public:
  Engine::vec3 discardMove{0, -0.25f, -0.6f};  // world offset it slides by on its way off the table
  float discardTurn = 40;                      // degrees it turns about the vertical meanwhile
  float discardSeconds = 0.6f;

  // Slides the paper away and hides it at the end; a paper already going, or hidden, stays so.
  void Discard();
  bool IsDiscarding() const { return static_cast<bool>(discardEnum); }

 private:
  Engine::Routine SlideAway();

  Engine::RoutineHandle discardEnum;
};
