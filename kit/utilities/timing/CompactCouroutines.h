// The timed execution behind every animation: an optional delay, a start callback, a progress callback
// run once per frame over a fixed duration, and an end callback. It supplies linear progress only; the
// caller eases it. It keeps no state of its own: each routine is built for one animation and run by a
// component of the caller, which can stop it (then no further callback runs).
#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace KeloUtilities {

class CompactCouroutines : public Engine::ComponentOf<CompactCouroutines> {
 public:
  // Receives the progress t: exactly 0 in the first frame, then values in (0, 1), exactly 1 last.
  using Execution = std::function<void(float)>;
  using Callback = std::function<void()>;

  // The routine, not yet started. Delays and durations of 0.001 s or less count as none: with no
  // duration, onStart, execute(1) and onEnd all run at once. Times are seconds of game time.
  static Engine::Routine CompactRoutine(float startAfter, float duration, Execution execute, Callback onStart,
                                        Callback onEnd);
  // The same routine, started at once on `player`; it ends by itself or when `player` stops it.
  static void StartCompactRoutine(Engine::Component* player, float startAfter, float duration,
                                  Execution execute, Callback onStart = {}, Callback onEnd = {});
};

}  // namespace KeloUtilities
