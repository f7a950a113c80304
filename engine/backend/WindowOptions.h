// How the app asks for its window: the title, the size in window coordinates and vsync. Read once by
// the windowed backend of the build (the SDL window natively, the page's canvas in the browser build,
// which fills the page whatever the size asked).
#pragma once

#include <string>

namespace Engine {

struct WindowOptions {
  std::string title = "Sticker Room";
  int width = 540;  // window coordinates; the drawable may have more pixels on high-DPI screens
  int height = 960;
  bool vsync = true;
};

}  // namespace Engine
