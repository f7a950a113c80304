// Flies a UI element (a currency's icon) from one point of the screen to another: it appears at the
// start, waits a moment, glides to the end and fades out as it arrives. A component on the flying
// element, which it moves through its own rect transform; it owns only the handle of its flight and
// never reparents or destroys the element.
#pragma once

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "platform/UiElement.h"

namespace KeloCasualGameKit {

class PointToPointMotion : public Engine::ComponentOf<PointToPointMotion> {
 public:
  static constexpr float kShownBeforeMoving = 0.2f;  // seconds the element shows at the start
  static constexpr float kHideAt = 0.9f;             // fraction of the flight when it starts to hide

  Engine::Ref<UiElement> myUIE;  // shown and hidden with its own animation; none: the one on this object

  // Restarts the flight: hidden, then after `startAfter` seconds shown at `startScreenPoint`'s pivot (the
  // screen's origin when none), then over `duration` seconds to `endScreenPos` (screen pixels).
  void GoTo(Engine::Ref<Engine::RectTransform> startScreenPoint, Engine::vec2 endScreenPos, float startAfter,
            float duration);
  bool IsFlying() const { return flightEnum.IsRunning(); }

 protected:
  void Awake() override;

 private:
  Engine::Routine Flight(Engine::Ref<Engine::RectTransform> startScreenPoint, Engine::vec2 end,
                         float startAfter, float duration);
  void SetVisible(bool visible);

  Engine::RoutineHandle flightEnum;
};

}  // namespace KeloCasualGameKit
