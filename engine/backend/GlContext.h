// Shared knowledge about the current OpenGL context, kept by the window backend: whether it is still
// alive (GPU objects freed after the context is gone must not call into GL) and whether it is
// desktop GL or GLES (which #version line shaders get). Backend-internal; includes no GL header.
#pragma once

#include <memory>

namespace Engine {

struct GlContext {
  bool alive = true;
  bool desktop = true;  // false: OpenGL ES 3 / WebGL 2
};

using GlContextRef = std::shared_ptr<GlContext>;

}  // namespace Engine
