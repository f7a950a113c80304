// The designer's list of the pens that wear the chosen pen skin, kept on the customisation objects for
// the screens that need it. Holds references only and has no behaviour of its own.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ColoringPen;

class PenSkinner : public Engine::ComponentOf<PenSkinner> {
 public:
  std::vector<Engine::Ref<ColoringPen>> pensToSkin;
};
