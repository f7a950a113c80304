// The allowed area of a sticking surface made visible: a thin, faint frame around the surface's
// placement rectangle, shown by the sticking section while the player drags a sticker and hidden
// otherwise. Lives beside the surfaces, never under one (a surface's children are its stuck stickers);
// it never moves a sticker or changes a surface.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/sticking/StickingSurface.h"

class StickingAreaOutline : public Engine::ComponentOf<StickingAreaOutline> {
 public:
  float lineWidth = 0.02f;  // surface units
  // Surface units in front of the surface (along its local y), so that the frame never sinks into the
  // wall behind it.
  float lift = 0.003f;
  Engine::Color color = Engine::Color(0.204f, 0.227f, 0.251f, 0.3f);  // ink, faint

  // Frames `surface`'s rectangle (its extents around its origin) and shows the frame.
  void Show(const StickingSurface& surface);
  void Hide();
  bool IsShown() const;

 private:
  void Rebuild(Engine::vec2 extents);

  Engine::vec2 builtExtents{-1};
};
