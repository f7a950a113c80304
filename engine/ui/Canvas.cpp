/*
 * Flattens the tree of rectangles under a canvas into a list of graphics, which drawing walks
 * forwards and hit tests walk backwards. Layout empties the list, places the root and recurses,
 * handing clip, alpha and hittability down by value so that one branch cannot affect its siblings.
 * BuildOverlay lays out afresh before it draws, whereas Raycast reads what the last layout left.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEventSystem.h"

namespace Engine {

vec2 Canvas::screenSize() {
  return vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

float Canvas::scaleFactor() const {
  // The smaller ratio wins, so the whole reference area fits: a 1080×2400 screen gives min(1,
  // 1.25) = 1. The floor keeps size() from dividing by zero when the screen has no extent.
  const vec2 fit = screenSize() / glm::max(referenceResolution, vec2(1));
  return std::max(std::min(fit.x, fit.y), 1e-4f);
}

Rect Canvas::pixelRect() const {
  const vec2 pixels = screenSize();
  return {0, 0, pixels.x, pixels.y};
}

RectTransform& Canvas::rectTransform() {
  if (auto* own = gameObject().GetComponent<RectTransform>()) return *own;
  return *gameObject().AddComponent<RectTransform>();
}

void Canvas::Awake() {
  rectTransform();
}

void Canvas::OnEnable() {
  UiEventSystem::Register(this);
}

void Canvas::OnDisable() {
  UiEventSystem::Unregister(this);
}

void Canvas::Layout() {
  nodes_.clear();
  const float scale = scaleFactor();
  const vec2 units = size();
  RectTransform& root = rectTransform();
  root.LayRoot({0, 0, units.x, units.y}, {vec2(0), vec2(scale)});
  LayChildren(transform(), root, {pixelRect(), 1, true});
}

void Canvas::LayChildren(const Transform& parent, const RectTransform& parentRect, Inherited inherited) {
  for (int i = 0; i < parent.childCount(); ++i) {
    GameObject& child = parent.GetChild(i)->gameObject();
    // An inactive child, or one without a rectangle, drops its whole subtree from the layout.
    auto* rect = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (!rect) continue;
    rect->Lay(parentRect.rect(), parentRect.mapping());
    // Runs before the recursion below, so whatever it changes on the children counts in this same
    // pass.
    if (auto* scroll = child.GetComponent<ScrollRect>(); scroll && scroll->enabled()) scroll->PlaceContent();
    Inherited own = inherited;
    if (auto* group = child.GetComponent<CanvasGroup>(); group && group->enabled()) {
      own.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      own.hittable = own.hittable && group->blocksRaycasts;
    }
    // A fully faded branch is laid out (its rectangles stay current for code that reads them) but
    // neither drawn nor hit.
    auto* graphic = own.alpha > 0 ? child.GetComponent<Graphic>() : nullptr;
    if (graphic && graphic->enabled()) {
      // The node takes the clip before this object's own mask narrows it: a mask cuts its
      // descendants, not its own graphic.
      nodes_.push_back(
          {graphic, rect->screenRect(), own.clip, own.alpha, own.hittable && graphic->raycastTarget});
    }
    if (auto* mask = child.GetComponent<RectMask>(); mask && mask->enabled()) {
      own.clip = Rect::Intersect(own.clip, rect->screenRect());
    }
    LayChildren(child.transform(), *rect, own);
  }
}

void Canvas::BuildOverlay(OverlayBatch& batch) {
  Layout();
  const Rect whole = pixelRect();
  const float scale = scaleFactor();
  for (const Node& node : nodes_) {
    Graphic* graphic = node.graphic.get();
    RectTransform* rect = graphic ? graphic->rectTransform() : nullptr;
    if (!rect) continue;
    std::optional<Rect> clip;
    if (node.clip != whole) clip = node.clip;
    graphic->Draw({batch, clip, node.alpha, scale}, *rect);
  }
}

const Canvas::Node* Canvas::Raycast(vec2 pixel) const {
  // Later nodes draw on top, so the first match from the back is the topmost.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (it->hittable && it->clip.Contains(pixel) && it->screen.Contains(pixel) && it->graphic) return &*it;
  }
  return nullptr;
}

}  // namespace Engine
