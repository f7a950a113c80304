// How the app asks for its window: the title, the size, vsync, letterboxing, a remembered place and the
// icon. Read once by
// the windowed backend of the build (the SDL window natively, the page's canvas in the browser build,
// which fills the page whatever the size asked).
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

struct WindowOptions {
  std::string title = "Sticker Room";
  int width = 540;  // window coordinates; the drawable may have more pixels on high-DPI screens
  int height = 960;
  bool vsync = true;
  bool letterbox = false;           // the game keeps a phone's portrait shape in a window of any shape
  bool remember = false;            // the window opens where the store says it was left, and saves changes
  std::filesystem::path icon = {};  // the window's icon, a PNG; empty: the system's default
  // The 3D scene drawn at a lower resolution (down to 70 %) while frames run long; the UI stays sharp.
  bool dynamicResolution = false;
  // The main camera's view of what keeps still drawn once and copied while only what moves is drawn
  // again. Like dynamic resolution, it takes a window that is not multisampled: a software renderer
  // gets a plain one for it.
  bool viewCache = false;
};

}  // namespace Engine
