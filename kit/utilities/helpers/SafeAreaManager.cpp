/*
 * Converts the safe area from pixels to fractions of the canvas and writes them as the anchors of
 * each listed panel.
 */
#include "kit/utilities/helpers/SafeAreaManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/helpers/DeviceSafeArea.h"

namespace KeloUtilities {

void SafeAreaManager::Awake() {
  canvas = gameObject().GetComponent<Engine::Canvas>();
  if (!canvas)
    return Engine::Log::Error("SafeAreaManager on '" + gameObject().name + "' needs a Canvas on its object");
  const Engine::Rect safe = DeviceSafeArea::Get();
  const Engine::vec2 size = canvas->pixelRect().size();
  // A canvas without area would make the divisions below meaningless, so the panels keep their
  // anchors.
  if (!(size.x > 0 && size.y > 0)) return;
  // On a 1000 x 2000 canvas, a safe area from y = 100 to y = 1900 gives vertical anchors of 0.05
  // and 0.95.
  const Engine::vec2 anchorMin = safe.min() / size;
  const Engine::vec2 anchorMax = safe.max() / size;
  for (const auto& panel : safeAreaTransforms) {
    if (!panel) continue;
    panel->anchorMin = anchorMin;
    panel->anchorMax = anchorMax;
  }
}

}  // namespace KeloUtilities
