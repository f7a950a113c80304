// The per-sticker facts the sections read: its size on a sticking surface, its colouring view and the
// bounds of its mesh, captured once. A component on every sticker model's root, owned by the model;
// it reads renderers and changes nothing on the sticker.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/camera/KeloCameraView.h"

class StickerData : public Engine::ComponentOf<StickerData> {
 public:
  float stickingSize = 0.6f;  // size of the sticker on a sticking surface, as a factor
  Engine::Ref<KeloUtilities::KeloCameraView> coloringCamView;
  Engine::Bounds bounds;     // world space, captured once
  bool initialized = false;  // bounds captured

  // Captures the bounds of the sticker's mesh renderer.
  void Initialize();
  // World-space size of the captured bounds along x, then z (captures first if needed).
  Engine::vec2 BoundSize();
  // Centre of the renderer's current bounds, read fresh on every call.
  Engine::vec3 BoundCenter() const;
  // The renderer's current world bounds, read fresh on every call.
  Engine::Bounds CurrentBounds() const;
  float StickingSize() const { return stickingSize; }
  KeloUtilities::KeloCameraView* ColoringCamView() const { return coloringCamView.get(); }

 protected:
  void Awake() override;
};
