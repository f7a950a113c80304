/*
 * Asks the installed provider anew on each call, and otherwise builds a rectangle from the
 * screen's current pixel size.
 */
#include "kit/utilities/helpers/DeviceSafeArea.h"

#include "engine/core/Screen.h"

namespace KeloUtilities {

Engine::Rect DeviceSafeArea::Get() {
  if (provider_) return provider_();
  return {0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

}  // namespace KeloUtilities
