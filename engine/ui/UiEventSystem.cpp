/*
 * Runs the pointer as a small state machine over the registered canvases. ProcessFrame lays the
 * canvases out, then passes the frame's input through Press, Hold and Release, which share the
 * pressed target, the drag candidate and the last position. A press picks both targets at once,
 * but the drag candidate hears nothing until the pointer has moved far enough. Targets are held
 * through component references, so one destroyed in mid-gesture reads as null.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPointerTarget.h"

namespace Engine {

std::vector<Canvas*> UiEventSystem::canvases() {
  std::vector<Canvas*> live;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas) live.push_back(canvas.get());
  }
  // Stable, so canvases of equal order keep their registration order; Raycast walks backwards and
  // the later one wins.
  std::stable_sort(live.begin(), live.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return live;
}

void UiEventSystem::Register(Canvas* canvas) {
  // Prevents duplicates; registering again moves the canvas to the end, and dead references are
  // dropped on the way.
  Unregister(canvas);
  canvases_.emplace_back(canvas);
}

void UiEventSystem::Unregister(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& held) { return !held || held == canvas; });
}

void UiEventSystem::Reset() {
  canvases_.clear();
  pressed_ = dragged_ = dragCandidate_ = {};
  dragging_ = false;
}

GameObject* UiEventSystem::Raycast(vec2 pixel) {
  const std::vector<Canvas*> ordered = canvases();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    if (const Canvas::Node* node = (*it)->Raycast(pixel)) return &node->graphic->gameObject();
  }
  return nullptr;
}

bool UiEventSystem::IsOverUi(vec2 pixel) {
  return Raycast(pixel) != nullptr;
}

bool UiEventSystem::IsPointerOverUi() {
  return IsOverUi(Input::pointerPosition());
}

void UiEventSystem::ProcessFrame() {
  // Comes first so that hit tests use this frame's rectangles.
  for (Canvas* canvas : canvases()) canvas->Layout();
  if (Input::GetPointerDown()) Press();
  if (Input::GetPointer()) Hold();
  if (Input::GetPointerUp()) Release();
  // Must stay last: Hold and Release measure their delta from the previous frame's value.
  lastPosition_ = Input::pointerPosition();
}

// Climbs from the hit object to the nearest enabled component that wants this kind of input.
// Presses and drags are searched separately, so one hit can yield two different widgets.
UiTargetRef UiEventSystem::FindHandler(GameObject* hit, bool drags) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* target = dynamic_cast<UiPointerTarget*>(component.get());
      if (!target || !component->isActiveAndEnabled()) continue;
      if (drags ? target->HandlesDrag() : target->HandlesPress()) return {component.get(), target};
    }
  }
  return {};
}

void UiEventSystem::Press() {
  GameObject* hit = Raycast(Input::pointerPosition());
  // Restarting the last position here keeps movement made before the press out of the first delta.
  pressPosition_ = lastPosition_ = Input::pointerPosition();
  dragging_ = false;
  pressed_ = FindHandler(hit, false);
  dragCandidate_ = FindHandler(hit, true);
  if (auto* target = pressed_.get()) target->OnPointerDown({pressPosition_, pressPosition_, vec2(0)});
}

void UiEventSystem::Hold() {
  const UiPointer pointer{Input::pointerPosition(), pressPosition_, Input::pointerPosition() - lastPosition_};
  // With the default threshold of 12, a move of (6, 8) is 10 pixels and still a press; (9, 12) is
  // 15 and starts the drag. The first OnDrag carries only that frame's movement, not the whole
  // distance.
  if (!dragging_ && dragCandidate_.get() && glm::length(pointer.position - pressPosition_) >= dragThreshold) {
    dragging_ = true;
    dragged_ = dragCandidate_;
    // A drag that another widget takes over ends the press without a click.
    if (auto* press = pressed_.get(); press && press != dragged_.get()) {
      press->OnPointerUp(pointer);
      pressed_ = {};
    }
    dragged_.get()->OnBeginDrag(pointer);
  }
  if (auto* drag = dragging_ ? dragged_.get() : nullptr; drag && pointer.delta != vec2(0))
    drag->OnDrag(pointer);
}

void UiEventSystem::Release() {
  const UiPointer pointer{Input::pointerPosition(), pressPosition_, Input::pointerPosition() - lastPosition_};
  UiPointerTarget* press = pressed_.get();
  if (press) press->OnPointerUp(pointer);
  // A click needs the release to find the same target as the press, and no drag in between, not
  // even one by the pressed widget itself.
  if (press && !dragging_ && FindHandler(Raycast(pointer.position), false).get() == press) {
    press->OnPointerClick(pointer);
  }
  if (auto* drag = dragging_ ? dragged_.get() : nullptr) drag->OnEndDrag(pointer);
  pressed_ = dragged_ = dragCandidate_ = {};
  dragging_ = false;
}

}  // namespace Engine
