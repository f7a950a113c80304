// An older, simpler camera mover: glides its object through marker objects, 1.5 s per marker with
// ease in-out, ending exactly on the last one. Kept for scenes that still use it; the game frames its
// views with KeloCamera instead. It only moves its own object.
#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KeloUtilities {

class CameraController : public Engine::ComponentOf<CameraController> {
 public:
  // Stops the running transition and glides to `point` after `delay` seconds (or jumps when instant).
  void MoveToPoint(Engine::GameObject* point, float delay = 0, bool instant = false);

 private:
  Engine::Routine Transition(float delay, bool instant, std::vector<Engine::Ref<Engine::GameObject>> points);
  Engine::Routine GlideTo(Engine::Ref<Engine::GameObject> point);
  void JumpTo(const Engine::GameObject& point);

  Engine::RoutineHandle transitionEnum;
};

}  // namespace KeloUtilities
