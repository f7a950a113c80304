// Routes the primary pointer to the UI: lays every canvas out at the start of a frame, finds the
// topmost graphic under the pointer, and sends presses, clicks and drags to the nearest widgets above
// it. Answers whether a pointer is over the UI, so that a tap on a button never also reaches the 3D
// scene. One per process, driven by the runtime; it owns no canvas (they register while enabled).
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Canvas;
class GameObject;
class UiPointerTarget;

// A widget that takes the pointer, held safely across frames.
struct UiTargetRef {
  Ref<Component> component;
  UiPointerTarget* target = nullptr;
  UiPointerTarget* get() const { return component ? target : nullptr; }
};

class UiEventSystem {
 public:
  // Pixels a held pointer must travel before a press becomes a drag.
  static inline float dragThreshold = 12;

  // Whether the primary pointer (a hovering mouse too) is over a hittable graphic.
  static bool IsPointerOverUi();
  // Whether a screen pixel is over a hittable graphic of any canvas at this frame's layout.
  static bool IsOverUi(vec2 pixel);
  // The game object of the topmost hittable graphic under a pixel, or none.
  static GameObject* Raycast(vec2 pixel);

  // Runtime only: lays every canvas out and handles this frame's pointer; after Input::BeginFrame.
  static void ProcessFrame();
  // Canvases in drawing order (lowest sorting order first).
  static std::vector<Canvas*> canvases();
  static void Register(Canvas* canvas);
  static void Unregister(Canvas* canvas);
  static void Reset();

 private:
  static UiTargetRef FindHandler(GameObject* hit, bool drags);
  static void Press();
  static void Hold();
  static void Release();

  static inline std::vector<Ref<Canvas>> canvases_;
  static inline UiTargetRef pressed_;
  static inline UiTargetRef dragged_;
  static inline UiTargetRef dragCandidate_;
  static inline bool dragging_ = false;
  static inline vec2 pressPosition_{0};
  static inline vec2 lastPosition_{0};
};

}  // namespace Engine
