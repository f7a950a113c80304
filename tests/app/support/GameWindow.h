// A real window for the app's screenshot tests: a 540×960 window (or one of another size) on a
// (virtual) display, a runtime over the build's baked content with every game type registered and
// the UI's faces loaded, stepped by hand at 60 frames a second. Frames are read back through
// screenshots.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/KeptScreen.h"
#include "tests/support/VirtualDisplay.h"

namespace Engine::Testing {

class GameWindow {
 public:
  static constexpr int kWidth = 540, kHeight = 960;
  static constexpr float kFrame = 1.0f / 60.0f;

  // Empty when the window is open; otherwise why it cannot be (the test then skips, or fails under CI).
  // The screen is 540×960 unless another size is given (a tall phone's 1080×2340).
  std::string Open(int width = kWidth, int height = kHeight);
  // Closes the window and puts back the screen's size from before Open, so later tests see theirs.
  ~GameWindow();
  Runtime& runtime() { return *runtime_; }
  Scene& scene() { return runtime_->scene(); }

  void Run(float seconds);  // frames of kFrame until `seconds` have passed
  // Draws one frame and returns what it showed.
  std::shared_ptr<Texture> Frame();

  // Whether two colours match within `tolerance` per channel, of 255.
  static bool Near(Color32 got, Color32 want, int tolerance);
  // The pixel nearest to `at` (pixels from the bottom left).
  static Color32 PixelAt(const Texture& shot, vec2 at);

 private:
  VirtualDisplay display_;
  std::unique_ptr<Runtime> runtime_;
  std::optional<KeptScreen> screen_;  // from Open on; put back after the runtime has gone
};

}  // namespace Engine::Testing
