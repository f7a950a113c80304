// The GPU copy of a Texture: created whole on first use, then kept up to date by uploading only the
// texture's dirty rectangle (straight from the CPU texels, with a row length, no staging copy). A
// texture whose red, green and blue are equal everywhere (white or grey and transparent), or whose
// green and blue are zero everywhere (an outline's part numbers), is held in two channels, swizzled
// back to four when sampled: half the memory, the same texels. Lives in the texture's GPU slot; frees
// its GL texture unless the context is already gone.
#pragma once

#include <cstdint>
#include <vector>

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

  // How the texels are held: all four channels, or red and alpha with green and blue following red
  // (Grey) or zero (Red). Only desktop GL samples a swizzle; WebGL 2 always gets all four.
  enum class Packing { Rgba, Grey, Red };
  // The tightest packing that holds `region` of `texture` exactly; Rgba for a released texture.
  static Packing PackingOf(const Texture& texture, const RectInt& region);
  // Whether `packing` holds every texel of `region` exactly.
  static bool Holds(const Texture& texture, const RectInt& region, Packing packing);
  Packing packing() const { return packing_; }

 private:
  void UploadWhole(const Texture& texture);
  void UploadRegion(const Texture& texture, const RectInt& region);
  // Red and alpha of `region`, row by row.
  static std::vector<uint8_t> RedAndAlpha(const Texture& texture, const RectInt& region);
  void ApplySwizzle();
  void ApplySampling(const Texture& texture, WrapMode wrap);

  GlContextRef context_;
  uint32_t name_ = 0;
  int width_ = 0;
  int height_ = 0;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  bool sampled_ = false;
  Packing packing_ = Packing::Rgba;
};

}  // namespace Engine
