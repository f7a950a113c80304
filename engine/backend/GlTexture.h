// The GPU copy of a Texture: created whole on first use, then kept up to date by uploading only the
// texture's dirty rectangle (straight from the CPU texels, with a row length, no staging copy).
// Lives in the texture's GPU slot; frees its GL texture unless the context is already gone.
#pragma once

#include <cstdint>

#include "engine/backend/GlContext.h"
#include "engine/render/Texture.h"

namespace Engine {

class GlTexture final : public GpuResource {
 public:
  explicit GlTexture(GlContextRef context);
  ~GlTexture() override;

  // The up-to-date GL texture of `texture`, made or refreshed as needed; binds it to the active unit.
  // `repeat` samples it repeating whatever its own wrap mode (a material that tiles it).
  static GlTexture& Sync(const Texture& texture, const GlContextRef& context, bool repeat = false);
  uint32_t name() const { return name_; }

 private:
  void UploadWhole(const Texture& texture);
  void UploadRegion(const Texture& texture, const RectInt& region);
  void ApplySampling(const Texture& texture, WrapMode wrap);

  GlContextRef context_;
  uint32_t name_ = 0;
  int width_ = 0;
  int height_ = 0;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  bool sampled_ = false;
};

}  // namespace Engine
