/*
 * Plays one flight of a UI element as a single coroutine. GoTo refuses an object without a rect
 * transform, then replaces any running flight with a new Flight, whose handle is the state that
 * IsFlying reads. Flight hides, waits, places, shows and glides in that order, so the jump to the
 * start happens while the element is asked to be hidden.
 */
#include "kit/casual/motion/PointToPointMotion.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloCasualGameKit {

using KeloUtilities::Yielders;

void PointToPointMotion::Awake() {
  if (!myUIE) myUIE = gameObject().GetComponent<UiElement>();
}

void PointToPointMotion::GoTo(Engine::Ref<Engine::RectTransform> startScreenPoint, Engine::vec2 endScreenPos,
                              float startAfter, float duration) {
  if (!gameObject().GetComponent<Engine::RectTransform>()) {
    Engine::Log::Error("PointToPointMotion '" + gameObject().name +
                       "' has no RectTransform to move: put it on a UI object");
    return;
  }
  // Stopped first, so that two flights never pull the same element towards different ends.
  StopRoutine(flightEnum);
  flightEnum = StartRoutine(Flight(std::move(startScreenPoint), endScreenPos, startAfter, duration));
}

Engine::Routine PointToPointMotion::Flight(Engine::Ref<Engine::RectTransform> startScreenPoint,
                                           Engine::vec2 end, float startAfter, float duration) {
  SetVisible(false);
  co_await Yielders::GetWaitForSeconds(startAfter);
  // Read after the wait, so the flight leaves from where the start point is by then.
  const Engine::vec2 start = startScreenPoint ? startScreenPoint->PivotScreenPosition() : Engine::vec2(0);
  const Engine::Ref<Engine::RectTransform> self = gameObject().GetComponent<Engine::RectTransform>();
  if (self) self->SetPivotScreenPosition(start);
  SetVisible(true);
  co_await Yielders::GetWaitForSeconds(kShownBeforeMoving);
  // Built before it is awaited: GCC 12 destroys a callback built inside a co_await expression twice.
  Engine::Routine glide = KeloUtilities::CompactCouroutines::CompactRoutine(
      0, duration,
      [this, self, start, end](float t) {
        // Between (0, 0) and (100, 200), t = 0.25 gives (25, 50).
        if (self) self->SetPivotScreenPosition(glm::mix(start, end, t));
        if (t > kHideAt) SetVisible(false);
      },
      {}, {});
  co_await std::move(glide);
  SetVisible(false);
}

// Asks only for a change: asking a fading element to hide again would start its fade afresh.
void PointToPointMotion::SetVisible(bool visible) {
  if (myUIE && myUIE->IsVisible() != visible) myUIE->SetVisibility(visible);
}

}  // namespace KeloCasualGameKit
