// A flag that reads true once: setting it arms it, and the first read after that returns true and
// disarms it. A plain serialisable value held by whoever polls it.
#pragma once

namespace KeloUtilities {

struct TriggerBool {
  void SetTrigger(bool value) { trigger = value; }
  // True once after it was set; reading consumes it.
  bool Trigger() {
    const bool was = trigger;
    trigger = false;
    return was;
  }

  bool trigger = false;
};

}  // namespace KeloUtilities
