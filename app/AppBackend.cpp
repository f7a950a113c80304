/*
 * Turns the parsed options into a window backend, a sound opener and a run of frames. RunApp calls
 * CheckPresentationOptions before the rest, so RunFrames can count on a window and a positive
 * frame count whenever a screenshot is asked for.
 */
#include "app/AppBackend.h"

#include "app/GameVersion.h"
#include "engine/backend/OpenALOutput.h"
#include "engine/backend/WindowBackend.h"

std::string CheckPresentationOptions(const AppOptions& options) {
  if (options.profile && options.autoplay <= 0) return "--profile needs --autoplay N: it measures self-play";
  if (!options.order.empty() && options.autoplay <= 0)
    return "--order needs --autoplay N: it is how self-play chooses its stickers";
  if (!options.shotsDir.empty()) {
    if (options.headless)
      return "--shots needs the window and cannot be used with --headless (run under xvfb-run)";
    if (options.autoplay <= 0) return "--shots needs --autoplay N: self-play takes the pictures";
  }
  // The checks below concern --screenshot alone, so a run without one has passed by here.
  if (options.screenshot.empty()) return {};
  if (options.headless) {
    return "--screenshot needs the window and cannot be used with --headless (with no display, run under "
           "xvfb-run)";
  }
  if (options.frames <= 0) return "--screenshot needs --frames N, the frame to write";
  return {};
}

Engine::WindowOptions WindowOptionsFor(const AppOptions& options, const std::filesystem::path& content) {
  Engine::WindowOptions window;
  window.title = GameTitle();
  window.width = options.width;
  window.height = options.height;
  window.vsync = options.vsync;
  window.letterbox = true;
  window.dynamicResolution = options.dynamicResolution;
  window.viewCache = options.viewCache;
  window.remember = !options.sizeGiven && options.screenshot.empty() && options.shotsDir.empty();
  window.icon = content / "Sprites" / "AppIcon.png";
  return window;
}

std::unique_ptr<Engine::Backend> MakeBackend(const AppOptions& options, const std::filesystem::path& content,
                                             std::string& error) {
  // `error` stays untouched here, so a caller must look at options.headless to tell this null from
  // a window that failed to open.
  if (options.headless) return nullptr;
  return Engine::OpenWindowBackend(WindowOptionsFor(options, content), error);
}

std::function<std::unique_ptr<Engine::AudioOutput>()> AudioOpener(const AppOptions& options) {
  if (options.headless || options.checkContent) return nullptr;
  // Handed over uncalled: no device opens until the receiver invokes it.
  return Engine::OpenALOutput::OpenOrSilent;
}

int RunFrames(Engine::Runtime& runtime, const AppOptions& options) {
  if (options.screenshot.empty()) {
    runtime.Run(options.frames);
    return 0;
  }
  // With --frames 10, nine frames run first; the request then goes in ahead of the tenth, which is
  // the one pictured. A window closed during the nine ends the run with 0 and no picture.
  const int before = options.frames - 1;
  if (runtime.Run(before) < before) return 0;  // the player closed the window first
  runtime.backend().RequestScreenshot(options.screenshot);
  runtime.Run(1);
  return std::filesystem::exists(options.screenshot) ? 0 : 1;
}
