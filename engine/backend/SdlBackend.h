// The windowed backend: an SDL2 window with an OpenGL 3.3 core context (through libepoxy), the GL
// renderer, SDL input and screenshots; the game's own window also letterboxes the game in portrait,
// remembers its place in the run's store and goes full screen on F11. Made once by the app when it
// runs with a window; the null backend of engine/runtime takes its place in headless runs. Closing the
// window asks the runtime to quit. GPU copies of textures and meshes made through it are dropped, not
// freed, once it is gone.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/GlContext.h"
#include "engine/backend/SdlInput.h"
#include "engine/backend/WindowOptions.h"
#include "engine/backend/WindowPlacement.h"
#include "engine/math/RectInt.h"
#include "engine/runtime/Backend.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class GlRenderer;

class SdlBackend final : public Backend {
 public:
  // The open window, or none with `error` saying what failed, what was found and what to do.
  static std::unique_ptr<SdlBackend> Create(const WindowOptions& options, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool PollEvents() override;
  void Present(Scene& scene) override;
  double Now() const override;
  void WaitUntil(double seconds) override;
  bool RequestScreenshot(const std::filesystem::path& path) override;
  // With `remember`, puts the window where the store last saw it and shows it.
  void UseStore(KeyValueStore* store) override;
  float LowestSceneScale() const override;

  // The size of the drawing surface in pixels.
  int drawableWidth() const;
  int drawableHeight() const;
  // Where the game draws in the drawable (pixels, origin bottom-left): all of it unless letterboxed.
  const RectInt& gameArea() const { return area_; }
  bool fullscreen() const;
  const GlContextRef& context() const { return context_; }
  // The renderer's cached view of what keeps still: on when the options ask for it and the window is
  // not multisampled (which cannot take its copy). Whether it is on now.
  bool SetViewCache(bool on);
  // How many of the last frame's main-view draws came from the cached view (0: all were drawn).
  size_t cachedDraws() const;

 private:
  SdlBackend(SDL_Window* window, void* glContext, GlContextRef context, const WindowOptions& options);
  bool Start(std::string& error);
  void HandleWindowEvent(const SDL_Event& event);
  void UpdateScreen();
  void ToggleFullscreen();
  void Place(const WindowPlacement& placement);
  void SavePlacement();
  void Show();
  void WriteScreenshot();

  SDL_Window* window_;
  void* glContext_;
  GlContextRef context_;
  SdlInput input_;
  std::unique_ptr<GlRenderer> renderer_;
  std::filesystem::path screenshot_;
  WindowOptions options_;
  bool scalable_ = false;  // single-sampled: the scene may be drawn offscreen and copied
  RectInt area_;
  KeyValueStore* store_ = nullptr;  // the runtime's, from UseStore until it closes
  bool shown_ = false;
};

}  // namespace Engine
