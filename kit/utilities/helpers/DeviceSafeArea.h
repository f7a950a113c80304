// The part of the screen that no notch, rounded corner or system bar covers, in pixels from the
// bottom-left corner. The whole screen until a platform layer installs the device's own report.
// Main thread only; read when UI panels are fitted (SafeAreaManager).
#pragma once

#include <functional>

#include "engine/math/Rect.h"

namespace KeloUtilities {

class DeviceSafeArea {
 public:
  DeviceSafeArea() = delete;

  static Engine::Rect Get();
  // Platform only: where the device's safe area comes from (none: the whole screen).
  static void SetProvider(std::function<Engine::Rect()> provider) { provider_ = std::move(provider); }

 private:
  static inline std::function<Engine::Rect()> provider_;
};

}  // namespace KeloUtilities
