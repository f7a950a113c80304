// Draws an OverlayBatch over the frame: one streamed vertex buffer, one small program, a scissor per
// clipped run. Alpha is blended so that the frame's own alpha stays opaque (screenshots read it).
// Backend-internal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlProgram.h"
#include "engine/backend/GlVertexArray.h"
#include "engine/math/RectInt.h"
#include "engine/render/OverlayBatch.h"

namespace Engine {

class GlOverlay {
 public:
  // None, with `error` set, when its shader does not build.
  static std::unique_ptr<GlOverlay> Create(const GlContextRef& context, std::string& error);
  GlOverlay(const GlOverlay&) = delete;
  GlOverlay& operator=(const GlOverlay&) = delete;

  // Draws into the viewport `area` (framebuffer pixels, origin bottom-left), in whose pixels the
  // batch's positions and clips are; `white` stands in for quads without a texture.
  void Draw(const OverlayBatch& batch, const RectInt& area, const Texture& white);

 private:
  GlOverlay(std::unique_ptr<GlProgram> program, GlContextRef context);
  void Scissor(const OverlayBatch::Command& command, const RectInt& area) const;

  std::unique_ptr<GlProgram> program_;
  GlVertexArray arrays_;
};

}  // namespace Engine
