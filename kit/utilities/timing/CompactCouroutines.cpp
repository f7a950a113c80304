#include "kit/utilities/timing/CompactCouroutines.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloUtilities {
namespace {

// Delays and durations up to this many seconds are no delay and no duration.
constexpr float kNoTime = 0.001f;

}  // namespace

Engine::Routine CompactCouroutines::CompactRoutine(float startAfter, float duration, Execution execute,
                                                   Callback onStart, Callback onEnd) {
  if (startAfter > kNoTime) co_await Yielders::GetWaitForSeconds(startAfter);
  if (onStart) onStart();
  if (duration > kNoTime && !execute) co_await Yielders::GetWaitForSeconds(duration);
  if (duration > kNoTime && execute) {
    // The clock does not move within a frame, so the first call gets exactly 0. Comparing the elapsed
    // time itself (not the clock with start + duration) keeps every progress before the last below 1.
    const float startTime = Engine::Time::time();
    for (float elapsed = 0; elapsed < duration; elapsed = Engine::Time::time() - startTime) {
      execute(elapsed / duration);
      co_await Engine::NextFrame{};
    }
  }
  if (execute) execute(1);
  if (onEnd) onEnd();
}

void CompactCouroutines::StartCompactRoutine(Engine::Component* player, float startAfter, float duration,
                                             Execution execute, Callback onStart, Callback onEnd) {
  if (!player) {
    Engine::Log::Error(
        "StartCompactRoutine was given no component to run on; the animation does not run "
        "(pass the component that owns it)");
    return;
  }
  player->StartRoutine(
      CompactRoutine(startAfter, duration, std::move(execute), std::move(onStart), std::move(onEnd)));
}

}  // namespace KeloUtilities
