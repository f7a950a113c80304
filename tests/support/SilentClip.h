// Silent clips for tests that play sounds through the engine, the kit, the platform or the game: a
// clip's length is all they look at. Makes a fresh clip on every call; it shares nothing.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine::Testing {

// A silent mono clip lasting `seconds` at 1000 samples per second.
std::shared_ptr<AudioClip> SilentClip(float seconds = 1);

}  // namespace Engine::Testing
