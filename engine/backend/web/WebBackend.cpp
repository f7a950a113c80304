#include "engine/backend/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/GlApi.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/RectInt.h"

namespace Engine {
namespace {

constexpr const char* kCanvas = "#canvas";
// What a density-independent pixel is worth in dots per inch, as the native build takes a screen.
constexpr float kDpiPerPixelRatio = 160;

std::string Text(const GLubyte* text) {
  return text ? reinterpret_cast<const char*>(text) : "unknown";
}

}  // namespace

std::unique_ptr<Backend> OpenWindowBackend(const WindowOptions& options, std::string& error) {
  return WebBackend::Create(options, error);
}

std::unique_ptr<WebBackend> WebBackend::Create(const WindowOptions&, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = true;
  attributes.antialias = false;
  // The renderer needs WebGL 2 alone: turning on each of the dozens of extensions a browser offers
  // costs a round trip to the GPU process apiece at the start.
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(kCanvas, &attributes);
  if (handle <= 0 || emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) {
    error = "This browser gives no WebGL 2 context (error " + std::to_string(handle) +
            "): turn on hardware acceleration, or open the page in a current Chrome, Firefox or Safari";
    return nullptr;
  }
  // Where offered, the shaders begun together at the start compile on the browser's worker threads.
  emscripten_webgl_enable_extension(handle, "KHR_parallel_shader_compile");
  std::unique_ptr<WebBackend> backend(new WebBackend(static_cast<int>(handle)));
  Log::Message("Rendering with " + Text(glGetString(GL_VERSION)) + " on " + Text(glGetString(GL_RENDERER)));
  backend->FitCanvas();
  backend->renderer_ = GlRenderer::Create(backend->context_, error);
  if (!backend->renderer_) return nullptr;
  backend->input_.Listen(kCanvas);
  return backend;
}

WebBackend::WebBackend(int webGlContext)
    : webGlContext_(webGlContext),
      context_(std::make_shared<GlContext>(GlContext{true, false})),
      heldSince_(emscripten_get_now()) {}

WebBackend::~WebBackend() {
  renderer_.reset();
  context_->alive = false;
  emscripten_webgl_destroy_context(webGlContext_);
}

bool WebBackend::PollEvents() {
  // The page's callbacks queued their input as it came; a page never asks the game to quit.
  FitCanvas();
  return true;
}

void WebBackend::Present(Scene& scene) {
  // The page shapes the canvas (a portrait column), so the game fills all of it.
  renderer_->Draw(scene, width_, height_, RectInt{0, 0, width_, height_});
  if (presented_) return;
  presented_ = true;
  EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
}

double WebBackend::Now() const {
  return (playing_ ? emscripten_get_now() - heldFor_ : heldSince_) / 1000.0;
}

void WebBackend::Loop(const std::function<bool()>& frame) {
  frame_ = frame;
  // 0 frames a second: at the display's rate; and the caller's stack stays as it is, never unwound.
  emscripten_set_main_loop_arg(CallFrame, this, 0, true);
}

void WebBackend::CallFrame(void* self) {
  auto* backend = static_cast<WebBackend*>(self);
  if (!backend->Playing()) return;
  if (backend->frame_()) return;
  emscripten_cancel_main_loop();
  EM_ASM(if (Module.onRunEnded) Module.onRunEnded(););
}

// The page starts the game's frames on the first tap, as sound may start only then; everything before
// (the store, the first scene and its pictures) was done while the player looked at the start page.
bool WebBackend::Playing() {
  if (playing_) return true;
  if (!EM_ASM_INT(return Module.playing ? 1 : 0;)) return false;
  playing_ = true;
  heldFor_ = emscripten_get_now() - heldSince_;
  return true;
}

void WebBackend::PersistData() {
  EM_ASM(if (Module.persistData) Module.persistData(););
}

// The drawing buffer follows the canvas's size on the page at the screen's pixel ratio, so that a
// phone's screen is drawn pixel for pixel.
void WebBackend::FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  emscripten_set_canvas_element_size(kCanvas, width, height);
  Screen::Set(width, height, static_cast<float>(ratio) * kDpiPerPixelRatio);
  input_.SetScale(static_cast<float>(ratio), height);
}

}  // namespace Engine
