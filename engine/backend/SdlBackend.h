// The windowed backend: an SDL2 window with an OpenGL 3.3 core context (through libepoxy), the GL
// renderer, SDL input and screenshots. Made once by the app when it runs with a window; the null
// backend of engine/runtime takes its place in headless runs. Closing the window asks the runtime to
// quit. It must not outlive nothing it draws: GPU copies of textures and meshes made through it are
// simply dropped, not freed, once it is gone.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/GlContext.h"
#include "engine/backend/SdlInput.h"
#include "engine/backend/WindowOptions.h"
#include "engine/runtime/Backend.h"

struct SDL_Window;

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
  bool RequestScreenshot(const std::filesystem::path& path) override;

  // The size of the drawing surface in pixels.
  int drawableWidth() const;
  int drawableHeight() const;
  const GlContextRef& context() const { return context_; }

 private:
  SdlBackend(SDL_Window* window, void* glContext, GlContextRef context);
  bool Start(const WindowOptions& options, std::string& error);
  void UpdateScreen() const;
  void WriteScreenshot();

  SDL_Window* window_;
  void* glContext_;
  GlContextRef context_;
  SdlInput input_;
  std::unique_ptr<GlRenderer> renderer_;
  std::filesystem::path screenshot_;
};

}  // namespace Engine
