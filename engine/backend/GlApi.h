// The OpenGL functions the backend draws with: desktop GL 3.3 core through libepoxy natively, and
// OpenGL ES 3.0 (WebGL 2) in the browser build, whose calls the GL code keeps to.
// Included by the backend's GL sources only, never by a header the engine sees.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
