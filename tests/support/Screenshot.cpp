/*
 * Turns one stepped frame into a texture: the request must precede the step, and the load must
 * finish before the file is removed.
 */
#include "tests/support/Screenshot.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {

std::shared_ptr<Texture> Screenshot(Runtime& runtime) {
  const auto path =
      std::filesystem::temp_directory_path() / ("sticker-room-shot-" + std::to_string(::getpid()) + ".png");
  runtime.backend().RequestScreenshot(path);
  runtime.Step(1.0f / 60.0f);
  auto shot = Texture::LoadPng(path, false);
  std::filesystem::remove(path);
  return shot;
}

}  // namespace Engine::Testing
