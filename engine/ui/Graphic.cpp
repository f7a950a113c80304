#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

Color Graphic::DrawColor(float alpha) const {
  Color result = color * tint;
  result.a *= alpha;
  return result;
}

}  // namespace Engine
