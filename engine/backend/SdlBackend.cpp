#include "engine/backend/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/backend/GlRenderer.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/WindowBackend.h"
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

// Smooth edges where the display offers multisampled windows; otherwise, plain ones.
constexpr int kSamples = 4;

void RequestCoreContext(int samples) {
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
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

SDL_Window* OpenWindow(const WindowOptions& options, int samples, std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::string reason;
  if (!StartVideo(reason)) {
    error = "No display to open a window on (" + reason +
            "): set DISPLAY, run under xvfb-run, or pass --headless";
    return nullptr;
  }
  RequestCoreContext(samples);
  // A window that opens where it was left stays hidden until the store has said where that is.
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.remember ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    error = "The window could not be opened (SDL: " + std::string(SDL_GetError()) + ")";
  }
  return window;
}

// The icon's PNG as an SDL surface (rows top-down, as SDL wants them), or none with a warning.
SDL_Surface* LoadIcon(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Warning("The window icon " + path.string() +
                 " is missing: the window shows the system's default icon; rebuild the content");
    return nullptr;
  }
  const auto icon = Texture::LoadPng(path, false);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon->width(), icon->height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int row = 0; row < icon->height(); ++row) {
    const Color32* from =
        icon->pixels().data() + static_cast<size_t>(icon->height() - 1 - row) * icon->width();
    SDL_memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch, from,
               icon->width() * sizeof(Color32));
  }
  return surface;
}

// A remembered place that is no longer on any screen (a monitor unplugged, a smaller one) is centred,
// and a size larger than the screen under it shrinks to fit.
WindowPlacement OnScreen(WindowPlacement placement) {
  const SDL_Rect window{placement.x, placement.y, placement.width, placement.height};
  int display = 0;
  bool seen = false;
  for (int i = 0; placement.positioned && !seen && i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, overlap;
    seen = SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &overlap) &&
           overlap.w >= 64 && overlap.h >= 64;
    if (seen) display = i;
  }
  if (!seen) placement.positioned = false;
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
    placement.width = std::min(placement.width, bounds.w);
    placement.height = std::min(placement.height, bounds.h);
  }
  return placement;
}

// Mesa's software renderers: every pixel is shaded by the CPU.
bool DrawsInSoftware() {
  const std::string renderer = Text(glGetString(GL_RENDERER));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (renderer.find(name) != std::string::npos) return true;
  }
  return false;
}

// A window with its context, multisampled when the display and driver allow it: a display with no
// multisampled formats refuses the window or its context, and then a plain one is made. A software
// renderer gets a plain one too when the scene may be drawn offscreen: there four samples cost about
// half as much again per frame, and a multisampled window can take neither the scene's stretched lower
// resolution nor the copy of the cached still view, which are what keep a slow machine's frames within
// their budget.
SDL_Window* OpenWindowWithContext(const WindowOptions& options, SDL_GLContext& context, std::string& error) {
  for (const int samples : {kSamples, 0}) {
    SDL_Window* window = OpenWindow(options, samples, error);
    if (!window) continue;
    context = SDL_GL_CreateContext(window);
    const bool offscreen = options.dynamicResolution || options.viewCache;
    if (context && samples > 1 && offscreen && DrawsInSoftware()) {
      Log::Message(
          "The renderer draws in software: the window is not multisampled, so that the scene can be "
          "drawn offscreen (at a resolution that follows the frame times, with what keeps still cached)");
      SDL_GL_DeleteContext(context);
      context = nullptr;
    } else if (context || samples == 0) {
      return window;
    }
    SDL_DestroyWindow(window);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Backend> OpenWindowBackend(const WindowOptions& options, std::string& error) {
  return SdlBackend::Create(options, error);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string& error) {
  SDL_GLContext glContext = nullptr;
  SDL_Window* window = OpenWindowWithContext(options, glContext, error);
  if (!window) return nullptr;
  if (!glContext || epoxy_gl_version() < 33) {
    const std::string sdl = glContext ? "" : " (SDL: " + std::string(SDL_GetError()) + ")";
    if (glContext) SDL_GL_DeleteContext(glContext);
    error = "OpenGL 3.3 core is not available" + sdl + "; found " + FoundGl(window) +
            ": update the graphics driver, or run with --headless";
    SDL_DestroyWindow(window);
    return nullptr;
  }
  auto context = std::make_shared<GlContext>(GlContext{true, epoxy_is_desktop_gl()});
  std::unique_ptr<SdlBackend> backend(new SdlBackend(window, glContext, std::move(context), options));
  if (!backend->Start(error)) return nullptr;
  return backend;
}

SdlBackend::SdlBackend(SDL_Window* window, void* glContext, GlContextRef context,
                       const WindowOptions& options)
    : window_(window),
      glContext_(glContext),
      context_(std::move(context)),
      input_(window),
      options_(options),
      shown_(!options.remember) {}

bool SdlBackend::Start(std::string& error) {
  if (options_.letterbox)
    SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
  if (!options_.icon.empty()) {
    if (SDL_Surface* icon = LoadIcon(options_.icon)) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  if (SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0) != 0) {
    Log::Message("The swap interval cannot be set here (" + std::string(SDL_GetError()) +
                 "): the driver paces the frames");
  }
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  if (samples > 1 && epoxy_is_desktop_gl()) glEnable(GL_MULTISAMPLE);
  Log::Message("Rendering with OpenGL " + Text(glGetString(GL_VERSION)) + " on " +
               Text(glGetString(GL_RENDERER)) +
               (samples > 1 ? ", " + std::to_string(samples) + "x multisampled" : ""));
  renderer_ = GlRenderer::Create(context_, error);
  // The scene target is stretched onto the window by a blit, which a multisampled window refuses: there
  // the scene keeps the window's resolution.
  const bool scalable = samples <= 1;
  if (renderer_) renderer_->SetDynamicResolution(options_.dynamicResolution && scalable);
  scalable_ = scalable;
  SetViewCache(options_.viewCache);
  if (options_.dynamicResolution && !scalable)
    Log::Message("The window is multisampled: the scene is drawn at the window's full resolution");
  UpdateScreen();
  Clipboard::SetWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  return renderer_ != nullptr;
}

bool SdlBackend::SetViewCache(bool on) {
  if (renderer_) renderer_->SetViewCache(on && scalable_);
  return renderer_ && on && scalable_;
}

size_t SdlBackend::cachedDraws() const {
  return renderer_ ? renderer_->cachedDraws() : 0;
}

float SdlBackend::LowestSceneScale() const {
  return renderer_ ? renderer_->resolution().lowestScale() : 1.0f;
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
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
      ToggleFullscreen();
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

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED) {
    SavePlacement();
  }
}

void SdlBackend::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (store_ && options_.remember) WindowPlacement::WriteFullscreen(*store_, fullscreen());
}

bool SdlBackend::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::UseStore(KeyValueStore* store) {
  store_ = store;
  if (!store_ || !options_.remember || shown_) return;
  WindowPlacement fallback;
  fallback.width = options_.width;
  fallback.height = options_.height;
  Place(OnScreen(WindowPlacement::Read(*store_, fallback)));
}

// The size is set while the window is hidden, the position once it is shown (framed by the window
// manager). Under some window managers SDL then reports the window a frame's width and height away
// from where it was asked to go; moving it back by that once keeps it still from run to run instead of
// creeping down the screen.
void SdlBackend::Place(const WindowPlacement& placement) {
  SDL_SetWindowSize(window_, placement.width, placement.height);
  Show();
  if (placement.positioned) {
    SDL_SetWindowPosition(window_, placement.x, placement.y);
    int x = placement.x, y = placement.y;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x != placement.x || y != placement.y)
      SDL_SetWindowPosition(window_, 2 * placement.x - x, 2 * placement.y - y);
  } else {
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (placement.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateScreen();
}

// Only a windowed window's place is saved: full screen's size is the screen's, not the player's choice.
void SdlBackend::SavePlacement() {
  if (!store_ || !options_.remember || !shown_ || fullscreen()) return;
  WindowPlacement placement;
  SDL_GetWindowSize(window_, &placement.width, &placement.height);
  SDL_GetWindowPosition(window_, &placement.x, &placement.y);
  placement.positioned = true;
  placement.Write(*store_);
}

void SdlBackend::Show() {
  SDL_ShowWindow(window_);
  shown_ = true;
}

void SdlBackend::Present(Scene& scene) {
  if (!shown_) Show();
  renderer_->Draw(scene, drawableWidth(), drawableHeight(), area_);
  if (!screenshot_.empty()) WriteScreenshot();
  SDL_GL_SwapWindow(window_);
}

double SdlBackend::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::WaitUntil(double seconds) {
  // SDL_Delay sleeps at least as long as asked: the last millisecond is waited out on the clock.
  for (double left = seconds - Now(); left > 0; left = seconds - Now()) {
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
  }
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

void SdlBackend::UpdateScreen() {
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
    dpi = 160;
  const int width = drawableWidth(), height = drawableHeight();
  area_ = options_.letterbox ? Letterbox::Area(width, height) : RectInt{0, 0, width, height};
  input_.SetArea(area_);
  Screen::Set(area_.width, area_.height, dpi);
}

void SdlBackend::WriteScreenshot() {
  // The game's area only: a letterboxed game's picture has no bars.
  Texture shot(area_.width, area_.height, false);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL rows run bottom-up, as a texture's do; SavePng turns them for the file.
  glReadPixels(area_.x, area_.y, shot.width(), shot.height(), GL_RGBA, GL_UNSIGNED_BYTE, shot.data());
  if (shot.SavePng(screenshot_)) Log::Message("Screenshot written to " + screenshot_.string());
  screenshot_.clear();
}

}  // namespace Engine
