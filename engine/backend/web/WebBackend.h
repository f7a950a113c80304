// The browser build's windowed backend: the page's canvas with a WebGL 2 context, the GL renderer,
// the page's touch, mouse and keys (through emscripten's html5 API), and the main loop the browser
// calls once per display frame. The canvas fills what the page gives it, at the screen's pixel ratio.
// Made once by the app (through OpenWindowBackend); it lives until the page closes, as the run does.
// It persists the data folder (IndexedDB, mounted by the page's script) when the runtime asks. The game
// sets itself up while the page waits for the player's first tap; its frames, and its clock, start then.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/GlContext.h"
#include "engine/backend/WindowOptions.h"
#include "engine/backend/web/WebInput.h"
#include "engine/runtime/Backend.h"

namespace Engine {

class GlRenderer;

class WebBackend final : public Backend {
 public:
  // The canvas's context, or none with `error` saying what failed and what to do.
  static std::unique_ptr<WebBackend> Create(const WindowOptions& options, std::string& error);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  bool PollEvents() override;
  void Present(Scene& scene) override;
  // Stands still until the page's first tap, so that the first frame steps a frame's time, not the wait.
  double Now() const override;
  // Hands `frame` to the browser's main loop and never returns; the frames begin with the first tap.
  void Loop(const std::function<bool()>& frame) override;
  void PersistData() override;

 private:
  explicit WebBackend(int webGlContext);
  void FitCanvas();
  static void CallFrame(void* self);
  // True from the page's first tap on (the page sets Module.playing).
  bool Playing();

  int webGlContext_;
  GlContextRef context_;
  WebInput input_;
  std::unique_ptr<GlRenderer> renderer_;
  std::function<bool()> frame_;
  int width_ = 0;  // the canvas's drawing buffer, in pixels
  int height_ = 0;
  bool presented_ = false;
  bool playing_ = false;
  double heldSince_ = 0;  // when the clock stopped, in the page's milliseconds
  double heldFor_ = 0;    // how long it stood still, once playing
};

}  // namespace Engine
