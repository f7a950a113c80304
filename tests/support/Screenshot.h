// Reads back what a windowed runtime draws: asks its backend for a screenshot into a temporary PNG
// named after the process, runs one frame, loads the file and removes it. Shared by the fixtures that
// open a real window; it keeps no state of its own.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Testing {

// Runs one frame of 1/60 s and returns what it showed.
std::shared_ptr<Texture> Screenshot(Runtime& runtime);

}  // namespace Engine::Testing
