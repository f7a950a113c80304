// The shared timed waits of every suspended routine: one wait object per distinct number of seconds,
// made on first request and kept for the whole run, so that waiting never allocates. Main thread only;
// callers use a small set of constant delays, so the cache stays small.
#pragma once

#include "engine/routine/Routine.h"

namespace KeloUtilities {

class Yielders {
 public:
  Yielders() = delete;

  // The shared wait for exactly this many seconds of game time (the exact float value is the key).
  static const Engine::WaitForSeconds& GetWaitForSeconds(float seconds);
  // The shared wait for the end of the current frame.
  static const Engine::WaitForEndOfFrame& EndOfFrame();
};

}  // namespace KeloUtilities
