/*
 * Measures a sticker through its mesh renderer. Waking captures the bounds once for BoundSize,
 * while BoundCenter and CurrentBounds look the renderer up again on each call and so follow a
 * sticker that moves.
 */
#include "game/flow/StickerData.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

// The sticker's own renderer; else the first one below it that is not the backing paper (child 0),
// which is still attached while the sticker wakes.
const Engine::MeshRenderer* StickerRenderer(const Engine::GameObject& sticker) {
  if (const auto* own = sticker.GetComponent<Engine::MeshRenderer>()) return own;
  const Engine::Transform& root = sticker.transform();
  for (int i = 1; i < root.childCount(); ++i) {
    if (const auto* found =
            root.GetChild(i)->gameObject().GetComponentInChildren<Engine::MeshRenderer>(true)) {
      return found;
    }
  }
  // Last resort: a sticker whose one renderer sits under child 0 still gets a size.
  if (root.childCount() > 0)
    return root.GetChild(0)->gameObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  return nullptr;
}

}  // namespace

void StickerData::Awake() {
  if (!initialized) Initialize();
}

Engine::Bounds StickerData::CurrentBounds() const {
  if (const Engine::MeshRenderer* renderer = StickerRenderer(gameObject())) return renderer->bounds();
  Engine::Log::Error("Sticker '" + gameObject().name + "' has no mesh renderer: its StickerData has no size");
  // A box of no size at the sticker's own position gives callers a usable centre.
  return Engine::Bounds(transform().position(), Engine::vec3(0));
}

void StickerData::Initialize() {
  bounds = CurrentBounds();
  initialized = true;
}

Engine::vec2 StickerData::BoundSize() {
  if (!initialized) Initialize();
  const Engine::vec3 size = bounds.size();
  // The height, y, is dropped: a box of 2 by 0.1 by 3 gives {2, 3}.
  return {size.x, size.z};
}

Engine::vec3 StickerData::BoundCenter() const {
  return CurrentBounds().center;
}
