/*
 * Builds a clip of zero samples; their count is truncated, so 0.0015 seconds gives one.
 */
#include "tests/support/SilentClip.h"

#include <cstdint>
#include <vector>

namespace Engine::Testing {

std::shared_ptr<AudioClip> SilentClip(float seconds) {
  return std::make_shared<AudioClip>(std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0), 1, 1000);
}

}  // namespace Engine::Testing
