// Small builders for UI tests: a canvas and rectangles with images under it, in canvas units.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Testing {

inline Canvas* MakeCanvas(Scene& scene, const std::string& name = "Canvas") {
  return scene.CreateObject(name)->AddComponent<Canvas>();
}

// A rectangle of `size` units with its pivot at `position` from the parent's centre, and an image.
inline RectTransform* MakeBox(Scene& scene, const std::string& name, Transform& parent, vec2 position,
                              vec2 size) {
  GameObject* object = scene.CreateObject(name, &parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->Place(vec2(0.5f), size, position);
  object->AddComponent<Image>();
  return rect;
}

}  // namespace Engine::Testing
