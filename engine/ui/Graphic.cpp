/*
 * Finds a graphic's rectangle and works out the colour of its quads, applying the groups' alpha
 * last.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

Color Graphic::DrawColor(float alpha) const {
  Color result = color * tint;
  if (washOut > 0) {
    const float lightness = 0.299f * result.r + 0.587f * result.g + 0.114f * result.b;
    // Full yellow (1, 1, 0) has lightness 0.886 and so a pale of about 0.904; black still gets
    // 0.55.
    const float pale = 0.55f + 0.4f * lightness;
    const float w = std::clamp(washOut, 0.0f, 1.0f);
    result = Color(result.r + (pale - result.r) * w, result.g + (pale - result.g) * w,
                   result.b + (pale - result.b) * w, result.a);
  }
  result.a *= alpha;
  return result;
}

}  // namespace Engine
