// Clips everything under its UI object to the object's rectangle, for drawing and for pointer hits
// (the viewport of a scroll view). Owned by its game object; draws nothing itself.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace Engine
