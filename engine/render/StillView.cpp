/*
 * Observe hashes each renderer of the frame, counts how long its stamp has held and folds the
 * still ones into one key. PlanFrame does the same counting for the key of the whole view and
 * decides whether the cached picture is used, built or left alone; Skip stands in for it on frames
 * that cannot use one. The frame number advances only in Observe, so IsStill answers for the
 * latest call.
 */
#include "engine/render/StillView.h"

#include "engine/core/StampHash.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

void AddMaterial(StampHash& hash, const Material& material) {
  hash.Add(&material).Add(material.shader).Add(material.blend).Add(material.cull);
  hash.Add(material.writesDepth).Add(material.tiling);
  for (const auto& [name, texture] : material.textures()) {
    hash.Add(name).Add(texture.get());
    if (texture) hash.Add(texture->revision()).Add(texture->filter).Add(texture->wrap);
  }
  for (const auto& [name, color] : material.colors()) hash.Add(name).Add(color);
  for (const auto& [name, value] : material.floats()) hash.Add(name).Add(value);
}

}  // namespace

uint64_t StillView::Stamp(const MeshRenderer& renderer) {
  StampHash hash;
  hash.Add(renderer.transform().localToWorldMatrix());
  hash.Add(renderer.mesh.get()).Add(renderer.mesh ? renderer.mesh->version() : 0);
  hash.Add(renderer.gameObject().layer).Add(renderer.castShadows);
  for (const auto& material : renderer.materials()) {
    hash.Add(material.get());
    if (material) AddMaterial(hash, *material);
  }
  return hash.value();
}

void StillView::Observe(const std::vector<const MeshRenderer*>& renderers) {
  ++frame_;
  StampHash still;
  for (const MeshRenderer* renderer : renderers) {
    const uint64_t stamp = Stamp(*renderer);
    auto [found, added] = tracks_.try_emplace(renderer);
    Track& track = found->second;
    // A renderer listed twice in one frame fails the seenFrame test the second time and drops back
    // to 0, so it never counts as still.
    const bool same = !added && track.stamp == stamp && track.seenFrame + 1 == frame_;
    track.unchangedFrames = same ? track.unchangedFrames + 1 : 0;
    track.stamp = stamp;
    track.seenFrame = frame_;
    if (track.unchangedFrames >= kStillFrames) still.Add(renderer).Add(stamp);
  }
  std::erase_if(tracks_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });
  stillKey_ = still.value();
}

bool StillView::IsStill(const MeshRenderer& renderer) const {
  const auto found = tracks_.find(&renderer);
  return found != tracks_.end() && found->second.seenFrame == frame_ &&
         found->second.unchangedFrames >= kStillFrames;
}

StillView::Plan StillView::PlanFrame(uint64_t key) {
  heldFrames_ = hasLast_ && key == lastKey_ ? heldFrames_ + 1 : 0;
  lastKey_ = key;
  hasLast_ = true;
  if (cached_ && key == cachedKey_) {
    unusedFrames_ = 0;
    return Plan::Use;
  }
  ++unusedFrames_;
  // heldFrames_ counts repeats, so one is added for the first sighting: with kHoldFrames at 2, a
  // new key gives None on its first frame and Build on its second.
  if (heldFrames_ + 1 < kHoldFrames) return Plan::None;
  // The picture counts as cached from here on, before the caller has drawn it.
  cached_ = true;
  cachedKey_ = key;
  unusedFrames_ = 0;
  return Plan::Build;
}

void StillView::Skip() {
  // The key must hold afresh before a build, but a picture already cached stays and is used at
  // once if its key returns.
  heldFrames_ = 0;
  hasLast_ = false;
  ++unusedFrames_;
}

}  // namespace Engine
