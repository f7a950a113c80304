// An offscreen colour and depth target the 3D scene is drawn into at a lower resolution than the
// window, then stretched onto the window before the UI is drawn over it at full resolution; also what
// holds the renderer's cached view of what keeps still, copied into the scene's target. Owned by the
// renderer; made, resized and freed with it (in its GL context). Backend-internal.
#pragma once

#include "engine/backend/GlContext.h"
#include "engine/math/RectInt.h"

namespace Engine {

class GlSceneTarget {
 public:
  explicit GlSceneTarget(GlContextRef context) : context_(std::move(context)) {}
  ~GlSceneTarget();
  GlSceneTarget(const GlSceneTarget&) = delete;
  GlSceneTarget& operator=(const GlSceneTarget&) = delete;

  // Binds the target, `width` × `height` pixels (made or resized when they changed), as the framebuffer.
  void Begin(int width, int height);
  // Stretches what was drawn onto `area` of the window's framebuffer (pixels, origin bottom-left), binds
  // that again with its viewport on the area and the area's depth cleared.
  void End(const RectInt& area);
  // Copies the colour and depth into `other`, of the same size, and leaves `other` bound.
  void CopyTo(const GlSceneTarget& other) const;
  // Lets the target's memory go; the next Begin makes it again.
  void Free();

 private:
  GlContextRef context_;
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace Engine
