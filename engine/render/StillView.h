// Tells which renderers have kept still and when the main camera's view of them may be drawn once and
// copied into later frames, so that a backend draws again only what moves. A renderer counts still once
// its stamp (world matrix, mesh and its version, layer, shadow casting, and every material's shader,
// states, properties and texture revisions) has held for kStillFrames frames. A cached view is built
// only once its key (the view, the still renderers, what is cached) has held for kHoldFrames frames, so a
// camera flight builds nothing. Owned by the renderer; a plain value: it draws nothing and only compares
// the renderers' addresses, never following one after its frame.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class MeshRenderer;

class StillView {
 public:
  static constexpr int kStillFrames = 2;   // unchanged frames before a renderer counts still
  static constexpr int kHoldFrames = 2;    // frames a key holds before its view is cached
  static constexpr int kIdleFrames = 300;  // unused frames after which the cache may be let go

  enum class Plan { None, Build, Use };

  // What a renderer draws and casts, as a hash: equal stamps draw alike.
  static uint64_t Stamp(const MeshRenderer& renderer);

  // Notes this frame's drawable renderers (in draw order) and forgets the ones no longer among them.
  void Observe(const std::vector<const MeshRenderer*>& renderers);
  // Whether `renderer`, one of the last observed, has kept still.
  bool IsStill(const MeshRenderer& renderer) const;
  // Every still renderer and its stamp, in order: changes when one changes, is added, goes or stops
  // or starts moving.
  uint64_t stillKey() const { return stillKey_; }

  // This frame's use of the cached view of `key` (which covers everything the cached picture depends
  // on): Use when it was built for this key, Build when the key has held long enough, else None.
  Plan PlanFrame(uint64_t key);
  // This frame cannot use a cached view at all (nothing still to cache, or a moving shadow).
  void Skip();
  // The cached picture is gone (its target freed or lost): the next frames build it again.
  void Invalidate() { cached_ = false; }
  // Whether the cache has gone unused for kIdleFrames frames and is still held.
  bool idle() const { return cached_ && unusedFrames_ >= kIdleFrames; }

 private:
  struct Track {
    uint64_t stamp = 0;
    int unchangedFrames = 0;
    uint64_t seenFrame = 0;
  };

  std::unordered_map<const MeshRenderer*, Track> tracks_;
  uint64_t frame_ = 0;
  uint64_t stillKey_ = 0;
  uint64_t lastKey_ = 0;
  bool hasLast_ = false;
  int heldFrames_ = 0;
  bool cached_ = false;
  uint64_t cachedKey_ = 0;
  int unusedFrames_ = 0;
};

}  // namespace Engine
