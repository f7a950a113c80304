/*
 * Opens a window for screenshot tests, steps its runtime by hand and compares pixels read back
 * from it. Open must have returned an empty string before Run or Frame is called, since both
 * dereference the runtime that Open creates as its last stage.
 */
#include "tests/app/support/GameWindow.h"

#include <cstdlib>

#include "app/App.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Font.h"
#include "game/coloring/ColoringDataFile.h"
#include "tests/support/Screenshot.h"

namespace Engine::Testing {

std::string GameWindow::Open(int width, int height) {
  screen_.emplace();
  if (std::string why = display_.Start(); !why.empty()) return why;
  Log::SetEchoMessages(false);
  RegisterGameTypes();
  if (!Font::LoadFaces()) return NoWindow("the UI's font faces are not installed");
  std::string error;
  auto backend = SdlBackend::Create({"test", width, height, false}, error);
  if (!backend) return NoWindow(error);
  RuntimeOptions options;
  options.contentFolder = STICKER_ROOM_CONTENT_DIR;
  options.seed = 1;
  runtime_ = std::make_unique<Runtime>(options, std::move(backend));
  ColoringDataFile::Register(runtime_->assets());
  return "";
}

GameWindow::~GameWindow() {
  // Members would go in reverse order of declaration, screen_ first, so the runtime is reset by
  // hand ahead of it.
  runtime_.reset();
  screen_.reset();
}

void GameWindow::Run(float seconds) {
  // Half a frame of slack absorbs rounding in the summed t: Run(0.05f) steps at 0, 1/60 and 2/60,
  // then stops.
  for (float t = 0; t + kFrame * 0.5f < seconds; t += kFrame) runtime_->Step(kFrame);
}

std::shared_ptr<Texture> GameWindow::Frame() {
  return Screenshot(*runtime_);
}

bool GameWindow::Near(Color32 got, Color32 want, int tolerance) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

Color32 GameWindow::PixelAt(const Texture& shot, vec2 at) {
  return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
}

}  // namespace Engine::Testing
