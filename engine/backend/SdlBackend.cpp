#include "engine/backend/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/backend/GlRenderer.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

std::string Text(const GLubyte* text) {
  return text ? reinterpret_cast<const char*>(text) : "unknown";
}

// What the system offers when a 3.3 core context cannot be had: a default context's version string.
std::string FoundGl(SDL_Window* window) {
  SDL_GL_ResetAttributes();
  SDL_GLContext probe = SDL_GL_CreateContext(window);
  if (!probe) return "no OpenGL context at all (" + std::string(SDL_GetError()) + ")";
  const std::string found =
      "OpenGL " + Text(glGetString(GL_VERSION)) + " on " + Text(glGetString(GL_RENDERER));
  SDL_GL_DeleteContext(probe);
  return found;
}

void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// SDL falls back to an invisible "offscreen" window when there is no display; that is only wanted
// when asked for by name (SDL_VIDEODRIVER=offscreen).
bool UnaskedOffscreen() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && SDL_strcmp(driver, "offscreen") == 0 && !(asked && SDL_strcmp(asked, "offscreen") == 0);
}

// SDL's video starts with the first window and stays up until the process ends, so that later windows
// reuse its connection to the display server. Connecting now and then fails under load (the server
// resets the connection or answers "try again"), which is also why a start is tried three times; and
// stopping video unloads the X and GL libraries, whose exit-time allocations the leak checker could
// then no longer attribute.
bool StartVideo(std::string& reason) {
  static bool started = false;
  for (int attempt = 0; !started && attempt < 3; ++attempt) {
    if (attempt > 0) SDL_Delay(100);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      reason = SDL_GetError();
    } else if (UnaskedOffscreen()) {
      reason = "only SDL's invisible offscreen driver works";
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } else {
      started = true;
    }
  }
  return started;
}

SDL_Window* OpenWindow(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::string reason;
  if (!StartVideo(reason)) {
    error = "No display to open a window on (" + reason +
            "): set DISPLAY, run under xvfb-run, or pass --headless";
    return nullptr;
  }
  RequestCoreContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    error = "The window could not be opened (SDL: " + std::string(SDL_GetError()) + ")";
  }
  return window;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string& error) {
  SDL_Window* window = OpenWindow(options, error);
  if (!window) return nullptr;
  SDL_GLContext glContext = SDL_GL_CreateContext(window);
  if (!glContext || epoxy_gl_version() < 33) {
    const std::string sdl = glContext ? "" : " (SDL: " + std::string(SDL_GetError()) + ")";
    if (glContext) SDL_GL_DeleteContext(glContext);
    error = "OpenGL 3.3 core is not available" + sdl + "; found " + FoundGl(window) +
            ": update the graphics driver, or run with --headless";
    SDL_DestroyWindow(window);
    return nullptr;
  }
  auto context = std::make_shared<GlContext>(GlContext{true, epoxy_is_desktop_gl()});
  std::unique_ptr<SdlBackend> backend(new SdlBackend(window, glContext, std::move(context)));
  if (!backend->Start(options, error)) return nullptr;
  return backend;
}

SdlBackend::SdlBackend(SDL_Window* window, void* glContext, GlContextRef context)
    : window_(window), glContext_(glContext), context_(std::move(context)), input_(window) {}

bool SdlBackend::Start(const WindowOptions& options, std::string& error) {
  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0) {
    Log::Message("The swap interval cannot be set here (" + std::string(SDL_GetError()) +
                 "): the driver paces the frames");
  }
  Log::Message("Rendering with OpenGL " + Text(glGetString(GL_VERSION)) + " on " +
               Text(glGetString(GL_RENDERER)));
  renderer_ = GlRenderer::Create(context_, error);
  UpdateScreen();
  Clipboard::SetWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  return renderer_ != nullptr;
}

SdlBackend::~SdlBackend() {
  Clipboard::SetWriter(nullptr);
  renderer_.reset();
  context_->alive = false;
  SDL_GL_DeleteContext(glContext_);
  SDL_DestroyWindow(window_);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nothing of this window reaches the next one
}

bool SdlBackend::PollEvents() {
  SDL_Event event;
  bool running = true;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
    if (event.type == SDL_DROPFILE) {
      // SDL hands the path over; it is freed here whatever a listener does with it.
      const std::filesystem::path dropped = event.drop.file ? event.drop.file : "";
      SDL_free(event.drop.file);
      if (!dropped.empty()) fileDropped.Invoke(dropped);
      continue;
    }
    running = input_.Handle(event) && running;
  }
  return running;
}

void SdlBackend::Present(Scene& scene) {
  renderer_->Draw(scene, drawableWidth(), drawableHeight());
  if (!screenshot_.empty()) WriteScreenshot();
  SDL_GL_SwapWindow(window_);
}

double SdlBackend::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::RequestScreenshot(const std::filesystem::path& path) {
  screenshot_ = path;
  return true;
}

int SdlBackend::drawableWidth() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return width;
}

int SdlBackend::drawableHeight() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return height;
}

void SdlBackend::UpdateScreen() const {
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
    dpi = 160;
  Screen::Set(drawableWidth(), drawableHeight(), dpi);
}

void SdlBackend::WriteScreenshot() {
  Texture shot(drawableWidth(), drawableHeight(), false);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL rows run bottom-up, as a texture's do; SavePng turns them for the file.
  glReadPixels(0, 0, shot.width(), shot.height(), GL_RGBA, GL_UNSIGNED_BYTE, shot.data());
  if (shot.SavePng(screenshot_)) Log::Message("Screenshot written to " + screenshot_.string());
  screenshot_.clear();
}

}  // namespace Engine
